// SPDX-License-Identifier: GPL-3.0-or-later
// The element editor on a small topic set in a folder of its own, and an
// answerer for its questions.
#pragma once

#include "data/cifrado.h"
#include "data/textos.h"
#include "dialogs/palabras.h"
#include "support/carpeta_temporal.h"
#include "support/contestador.h"
#include "support/guion.h"
#include "support/manos.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class EditorPrueba : public ::testing::Test {
protected:
    // The topic set "Niños", in Windows-1252.
    static constexpr const char* kTemario = "Ni\xF1os";
    static constexpr const char* kArchivo = "Niños.tsl";
    static constexpr const char* kOpciones = "[_Opciones]\r\nFontCat=Liberation Mono\r\nFontElem=Liberation Serif\r\n\r\n";

    void SetUp() override {
        data::IniciarClavePrograma();
        data::FijarCarpetaPrograma(carpeta.Carpeta());
        carpeta.Escribir(kArchivo, std::string(kOpciones) + "[FRUTAS]\r\nUva\r\nKiwi\r\n\r\n[VERDURAS]\r\nZapallo\r\n\r\n");
    }
    std::string Archivo() const { return carpeta.Leer(kArchivo); }
    CarpetaTemporal carpeta;
    // Before the editor, so its boxes are answered until it is gone.
    Contestador contestador;
    std::vector<std::string>& mensajes = contestador.mensajes;
    std::deque<int>& respuestas = contestador.respuestas;
    dialogs::TfmPalabras editor;
};
