// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture and synthesises every sound of the game into a folder,
// with a manifest of container keys in pack order:
//   sopa-arte OUTDIR
// writes OUTDIR/manifest.txt ("KEY=FILE" per line), one file per entry, the
// default background picture of a topic set, and the application icon at
// every size the desktop uses (OUTDIR/iconos/NxN/apps/ID.png) and scalable
// (OUTDIR/iconos/scalable/apps/ID.svg).
#include <QGuiApplication>
#include <QDir>
#include <QSaveFile>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/cifrado.h"
#include "data/textos_cifrados.h"
#include "despedida.h"
#include "formatos.h"
#include "icono_aplicacion.h"
#include "iconos.h"
#include "mosaicos.h"
#include "paisaje.h"
#include "paletas.h"
#include "sonidos.h"

namespace {

// One output of the tool: the key that goes into the manifest, the file name inside the output
// folder, and a generator that is run only when the entry is written.
struct Entrada {
    std::string clave;
    QString archivo;
    std::function<QByteArray()> generar;
};

// Wraps a drawing function so the picture is drawn and encoded as BMP only when the entry's
// generator is called, not when the list is built.
std::function<QByteArray()> Bmp(std::function<QImage()> dibujar) {
    return [dibujar] { return arte::ImagenBmp(dibujar()); };
}

// The sound counterpart of Bmp: the samples are synthesised and encoded only when the generator
// runs.
std::function<QByteArray()> Wav(std::function<std::vector<float>()> sintetizar) {
    return [sintetizar] { return arte::ImagenWav(sintetizar()); };
}

// The order of this list is the order of the manifest lines. main calls this only after
// data::IniciarClavePrograma, and the two decoded names are taken here, before any entry is
// generated.
std::vector<Entrada> Entradas() {
    using arte::Icono;
    const std::string presentacion = data::Descifrado(data::Cifrado::FondoPresentacion);
    const std::string pausa = data::Descifrado(data::Cifrado::FondoPausa);
    // Keys starting with "B:" are always paired with .bmp files and those starting with "W:" with
    // .wav files.
    return {
        {"B:f0", "f0.bmp", Bmp(arte::MosaicoLineal)},
        {"B:f1", "f1.bmp", Bmp(arte::MosaicoDoblado)},
        {"B:f2", "f2.bmp", Bmp(arte::MosaicoGusano)},
        {"B:" + presentacion, "presentacion.bmp", Bmp(arte::FondoPresentacion)},
        {"B:" + pausa, "pausa.bmp", Bmp(arte::FondoPausa)},
        {"B:gir", "gir.bmp", Bmp(arte::FondoGiro)},
        {"B:b0", "b0.bmp", Bmp([] { return arte::IconoBoton(Icono::Nuevo); })},
        {"B:b1", "b1.bmp", Bmp([] { return arte::IconoBoton(Icono::Opciones); })},
        {"B:b2", "b2.bmp", Bmp([] { return arte::IconoBoton(Icono::Pausa); })},
        {"B:b3", "b3.bmp", Bmp([] { return arte::IconoBoton(Icono::Ayuda); })},
        {"B:b4", "b4.bmp", Bmp([] { return arte::IconoBoton(Icono::Imprimir); })},
        {"B:e", "e.bmp", Bmp(arte::MarcaDificultad)},
        {"B:bv", "bv.bmp", Bmp(arte::TeclaLibre)},
        {"B:x", "x.bmp", Bmp(arte::TeclaUsada)},
        {"B:adios", "adios.bmp", Bmp(arte::Despedida)},
        {"W:0", "w0.wav", Wav(arte::SonidoFallo)},
        {"W:1", "w1.wav", Wav(arte::SonidoPalabra)},
        {"W:2", "w2.wav", Wav(arte::SonidoClic)},
        {"W:3", "w3.wav", Wav(arte::MusicaRecords)},
        {"W:4", "w4.wav", Wav(arte::MusicaPresentacion)},
        {"W:5", "w5.wav", Wav(arte::SonidoLetras)},
        {"W:6", "w6.wav", Wav(arte::SonidoFanfarria)},
        {"W:7", "w7.wav", Wav(arte::SonidoRotura)},
    };
}

// Through a temporary file renamed over the old one, so an interrupted build
// never leaves a half-written file behind.
void Guardar(const QString& ruta, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and only commit() replaces the target, so a failure at
    // any step leaves any earlier file untouched.
    QSaveFile f(ruta);
    // A short write counts as a failure, just like a failed open or commit; the message carries
    // the path and Qt's error text.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error("no se pudo escribir " + ruta.toStdString() + ": " +
                                 f.errorString().toStdString());
}

} // namespace

// Exit codes: 2 for wrong usage, 1 for any failure while writing, 0 when every file, the manifest
// included, was saved.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // some pictures hold text
    if (argc != 2) {
        std::fprintf(stderr, "uso: sopa-arte CARPETA\n");
        return 2;
    }
    try {
        // The argument is decoded with the local 8-bit encoding, as the command line passed it.
        const QDir carpeta(QString::fromLocal8Bit(argv[1]));
        // mkpath also succeeds when the folder already exists, so running again into the same
        // folder overwrites files in place.
        if (!QDir().mkpath(carpeta.path()))
            throw std::runtime_error("no se pudo crear la carpeta " + carpeta.path().toStdString());
        data::IniciarClavePrograma();
        QByteArray manifiesto;
        // Each entry is generated and saved before its manifest line is added. The first failure
        // throws out of the loop, so no manifest is written for an incomplete set.
        for (const Entrada& e : Entradas()) {
            Guardar(carpeta.filePath(e.archivo), e.generar());
            // One "KEY=FILE" line per entry, ended by a newline, with the file name in UTF-8.
            manifiesto += QByteArray::fromStdString(e.clave) + '=' + e.archivo.toUtf8() + '\n';
        }
        // The landscape is saved as JPEG at quality 88 under a decoded file name, and it gets no
        // manifest line.
        const std::string fondo = data::Descifrado(data::Cifrado::NombreFondo);
        Guardar(carpeta.filePath(QString::fromLatin1(fondo)), arte::ImagenJpeg(arte::Paisaje(), 88));
        // For example, a side of 48 gives iconos/48x48/apps/ID.png, where ID is the SOPA_APP_ID
        // string literal joined in at compile time.
        for (int lado : arte::kLadosIconoAplicacion) {
            // Laid out as the desktop's icon theme holds it.
            const QString tema = QStringLiteral("iconos/%1x%1/apps").arg(lado);
            // The path is relative to the output folder, so each size's folder is created under
            // it.
            if (!carpeta.mkpath(tema)) throw std::runtime_error("no se pudo crear " + tema.toStdString());
            Guardar(carpeta.filePath(tema + QStringLiteral("/" SOPA_APP_ID ".png")),
                    arte::ImagenPng(arte::IconoAplicacion(lado)));
        }
        if (!carpeta.mkpath(QStringLiteral("iconos/scalable/apps")))
            throw std::runtime_error("no se pudo crear iconos/scalable/apps");
        Guardar(carpeta.filePath(QStringLiteral("iconos/scalable/apps/" SOPA_APP_ID ".svg")), arte::IconoAplicacionSvg());
        // Written last, so a manifest is only present once every file it lists and the icons have
        // been saved.
        Guardar(carpeta.filePath("manifest.txt"), manifiesto);
    } catch (const std::exception& e) {
        // Files saved before the failure remain in the folder.
        std::fprintf(stderr, "sopa-arte: %s\n", e.what());
        return 1;
    }
    return 0;
}
