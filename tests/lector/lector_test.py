#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a screen reader receives it through the desktop's accessibility
bridge (AT-SPI, as Orca reads it): the real program on a virtual display,
driven and read through AT-SPI alone.

    dbus-run-session -- python3 lector_test.py PROGRAM

Starts its own accessibility bus; if the bus does not come up the test fails.
"""
import sys

from escritorio import EEscritorio, Escritorio, esperar

# A topic set of the test's own: straight words, guess the word as the only
# bonus game, and time enough for a sanitized build.
PALABRAS = ["CABALLO", "GALLINA", "PERRO", "CONEJO", "TORTUGA", "BALLENA", "CEBRA", "JIRAFA", "PALOMA",
            "CANGURO"]
TEMARIO = ("[ANIMALES]\r\n" + "".join(p + "\r\n" for p in PALABRAS) +
           "[_Opciones]\r\nTamanoSopa=10\r\nUsaTmp=1\r\nTiempoLimite=400\r\nTiempoMinimo=300\r\nModos=1\r\n"
           "Convertir=0\r\nOcultarPal=0\r\nOcultarLetras=0\r\nBonus=1\r\nAnimar=0\r\n").encode("cp1252")

TECLA = {"F5": 0xFFC2, "F9": 0xFFC6, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54,
         "Return": 0xFF0D}


def main(programa):
    with Escritorio(programa, ["-s", "Lector"], {"Lector.tsl": TEMARIO}) as escritorio:
        import pyatspi

        from oyente import Oyente

        oyente = Oyente()
        lector = Lector(escritorio, oyente, pyatspi)
        for paso in (lector.ventana, lector.subjuego, lector.tablero, lector.cursor, lector.palabra,
                     lector.temarios):
            print("--", paso.__name__, flush=True)
            try:
                paso()
            except BaseException:
                # What was heard last tells what went missing.
                print("\n".join(map(repr, oyente.eventos[-25:])))
                raise
        oyente.cerrar()
    print("ok")


class Lector:
    def __init__(self, escritorio, oyente, pyatspi):
        self.escritorio = escritorio
        self.oyente = oyente
        self.at = pyatspi

    # Waiting and looking.
    def esperar(self, condicion, que):
        def bombear():
            self.escritorio.vivo()
            self.oyente.bombear()

        return esperar(condicion, que, bombear=bombear)

    def aplicacion(self):
        escritorio = self.at.Registry.getDesktop(0)
        for app in escritorio:
            if app is not None and app.name == "sopa":
                return app
        return None

    def buscar(self, raiz, predicado):
        return self.at.findDescendant(raiz, predicado, breadth_first=True) if raiz is not None else None

    def todos(self, raiz, predicado):
        return self.at.findAllDescendants(raiz, predicado) if raiz is not None else []

    def ventana_de(self, rol, nombre=None):
        app = self.aplicacion()
        if app is None:
            return None
        from gi.repository import GLib

        for v in app:
            try:
                if v is not None and v.getRole() == rol and (nombre is None or v.name == nombre) and \
                        self.at.STATE_SHOWING in v.getState().getStates():
                    return v
            except GLib.GError:
                # A window closing as it is asked about is gone: not the one.
                continue
        return None

    def con(self, raiz, rol, nombre):
        return self.buscar(raiz, lambda o: o.getRole() == rol and o.name == nombre)

    def estados(self, o):
        return set(o.getState().getStates())

    def tecla(self, nombre):
        clave = TECLA[nombre] if nombre in TECLA else ord(nombre)
        self.at.Registry.generateKeyboardEvent(clave, None, self.at.KEY_SYM)

    def pulsar(self, boton):
        """Presses a button through its action, as a screen reader's user does."""
        acciones = boton.queryAction()
        nombres = [acciones.getName(i) for i in range(acciones.nActions)]
        assert "Press" in nombres, "%r sin la acción Press: %r" % (boton.name, nombres)
        acciones.doAction(nombres.index("Press"))

    def anuncio(self, predicado_texto):
        """An announcement heard, as Qt's bridge can send one: a notification
        (or alert) shown, or an announcement event."""
        return self.oyente.buscar(
            lambda e: (e.tipo.startswith("object:announcement") or
                       (e.tipo == "object:state-changed:showing" and e.detalle1 == 1 and
                        e.rol in (self.at.ROLE_NOTIFICATION, self.at.ROLE_ALERT)))
            and predicado_texto(e.texto()))

    # The steps.
    def ventana(self):
        self.principal = self.esperar(lambda: self.ventana_de(self.at.ROLE_FRAME), "la ventana principal")
        # Named by its title: the topic set and the game.
        self.esperar(lambda: self.principal.name.startswith("Lector - "), "el nombre de la ventana principal")
        self.sopa = self.esperar(lambda: self.con(self.principal, self.at.ROLE_TABLE, "Tablero"), "el tablero")
        self.lista = self.esperar(lambda: self.con(self.principal, self.at.ROLE_LIST, "Palabras a encontrar"),
                                  "la lista de palabras")
        self.gauge = self.esperar(lambda: self.con(self.principal, self.at.ROLE_PROGRESS_BAR, "Tiempo y puntos"),
                                  "el indicador de tiempo y puntos")
        # Before a round the board shows no letters, and so gives none.
        assert self.sopa.childCount == 0, "celdas fuera de juego: %d" % self.sopa.childCount
        for nombre in ("Nueva Sopa (F5)", "Opciones (F9)", "Ayuda (F1)"):
            assert self.con(self.principal, self.at.ROLE_PUSH_BUTTON, nombre), "falta el botón " + nombre

    def subjuego(self):
        """The round opens with guess the word: its board, its buttons by
        name, letters typed until its result is announced."""
        self.oyente.olvidar()
        self.tecla("F5")
        dialogo = self.esperar(lambda: self.ventana_de(self.at.ROLE_DIALOG, "¡ADIVINA LA PALABRA!"), "el subjuego")
        # Its board is the keyboard: three rows of letters, 27 in all.
        def filas():
            teclado = [self.con(dialogo, self.at.ROLE_TABLE, "Teclado, fila %d" % n) for n in (1, 2, 3)]
            return teclado if all(teclado) else None

        teclado = self.esperar(filas, "el teclado del subjuego")
        letras = [c.name for fila in teclado for c in fila]
        assert len(letras) == 27 and all(len(l) == 1 and l.isalpha() for l in letras), letras
        mascara = teclado[0].description
        assert mascara and "-" in mascara, "la palabra por adivinar: %r" % mascara
        for nombre in ("Ayuda", "Volver a la Sopa"):
            assert self.con(dialogo, self.at.ROLE_PUSH_BUTTON, nombre), "falta el botón " + nombre

        def resultado():
            return self.anuncio(lambda t: "puntos extra" in t or "La palabra era" in t)

        def probada(letra):
            return any(c.name.startswith(letra + ",") for fila in teclado for c in fila)

        for letra in "EAOSRNILDTUCMPBGVYQHFZJXKW":
            if resultado():
                break
            self.tecla(letra.lower())
            # The window's key of that letter says whether it is in the word.
            self.esperar(lambda: probada(letra) or resultado(), "la letra %s probada" % letra)
        self.esperar(resultado, "el resultado del subjuego anunciado")
        self.pulsar(self.con(dialogo, self.at.ROLE_PUSH_BUTTON, "Volver a la Sopa"))
        # A word not guessed is a game left unfinished: leaving it is asked.
        pregunta = self.esperar(lambda: self.ventana_de(self.at.ROLE_DIALOG) is None or self.buscar(
            self.aplicacion(), lambda o: o.getRole() == self.at.ROLE_LABEL and o.name == "¿Abandona este subjuego?"),
                                "el cierre del subjuego o su pregunta")
        if pregunta is not True:
            self.pulsar(self.con(pregunta.parent, self.at.ROLE_PUSH_BUTTON, "Sí"))
        self.esperar(lambda: self.ventana_de(self.at.ROLE_DIALOG) is None, "el cierre del subjuego")

    def celdas(self):
        tabla = self.sopa.queryTable()
        return [[tabla.getAccessibleAt(f, c) for c in range(tabla.nColumns)] for f in range(tabla.nRows)]

    def tablero(self):
        """The board as a table: a letter in every cell, read with its row and
        column."""
        self.esperar(lambda: self.sopa.childCount > 0, "las celdas del tablero en juego")
        tabla = self.sopa.queryTable()
        assert tabla.nRows * tabla.nColumns == self.sopa.childCount > 0, (tabla.nRows, tabla.nColumns)
        self.letras = []
        for f, fila in enumerate(self.celdas()):
            self.letras.append("")
            for c, celda in enumerate(fila):
                assert celda.getRole() == self.at.ROLE_TABLE_CELL, celda.getRole()
                assert len(celda.name) == 1 and celda.name.isalpha(), "celda %d,%d: %r" % (f, c, celda.name)
                self.letras[f] += celda.name
                assert (tabla.getRowAtIndex(celda.getIndexInParent()),
                        tabla.getColumnAtIndex(celda.getIndexInParent())) == (f, c)
        # The list: the words of the topic set the board holds, by name.
        self.items = {i.name: i for i in self.lista if i is not None}
        assert self.items and set(self.items) <= set(PALABRAS), sorted(self.items)

    def foco(self):
        for f, fila in enumerate(self.celdas()):
            for c, celda in enumerate(fila):
                if self.at.STATE_FOCUSED in self.estados(celda):
                    return (f, c)
        return None

    def mover(self, destino):
        """Moves the cursor with the arrow keys, each step heard as the focus
        moving to the next cell."""
        while self.cursor_ != destino:
            f, c = self.cursor_
            if f != destino[0]:
                paso, siguiente = ("Down", (f + 1, c)) if destino[0] > f else ("Up", (f - 1, c))
            else:
                paso, siguiente = ("Right", (f, c + 1)) if destino[1] > c else ("Left", (f, c - 1))
            self.oyente.olvidar()
            self.tecla(paso)
            self.esperar(lambda: self.oyente.buscar(
                lambda e: e.tipo.startswith("object:state-changed:focused") and e.detalle1 == 1 and
                e.rol == self.at.ROLE_TABLE_CELL and e.nombre == self.letras[siguiente[0]][siguiente[1]]),
                "el foco en la celda %s" % (siguiente,))
            self.esperar(lambda: self.foco() == siguiente, "la celda %s enfocada" % (siguiente,))
            self.cursor_ = siguiente

    def cursor(self):
        """The first arrow shows the cursor on the first cell, focused."""
        self.tecla("Right")
        self.esperar(lambda: self.foco() == (0, 0), "el cursor en la primera celda")
        self.cursor_ = (0, 0)
        self.mover((1, 1))
        self.mover((0, 0))

    def ubicar(self, palabra):
        """Every straight line of the board that spells the word."""
        filas, columnas = len(self.letras), len(self.letras[0])
        for f in range(filas):
            for c in range(columnas):
                for df in (-1, 0, 1):
                    for dc in (-1, 0, 1):
                        if (df, dc) == (0, 0):
                            continue
                        fin = (f + df * (len(palabra) - 1), c + dc * (len(palabra) - 1))
                        if not (0 <= fin[0] < filas and 0 <= fin[1] < columnas):
                            continue
                        if all(self.letras[f + df * i][c + dc * i] == l for i, l in enumerate(palabra)):
                            yield (f, c), fin

    def palabra(self):
        """A word selected with the keyboard: heard as found, checked in the
        list, its points in the gauge."""
        antes = self.gauge.description
        assert "Puntos:" in antes and "Tiempo:" in antes, antes
        assert self.gauge.queryValue().currentValue > 0, "el indicador sin los segundos que quedan"
        # The first word not found yet is looked for.
        palabra = next(p for p, i in self.items.items() if self.at.STATE_CHECKED not in self.estados(i))
        item = self.items[palabra]
        lugares = list(self.ubicar(palabra))
        assert lugares, "%s no está en el tablero:\n%s" % (palabra, "\n".join(self.letras))
        inicio, fin = lugares[0]
        self.mover(inicio)
        self.tecla("Return")
        self.mover(fin)
        self.oyente.olvidar()
        self.tecla("Return")
        self.esperar(lambda: self.anuncio(lambda t: "Encontrada" in t and palabra in t),
                     "el anuncio de la palabra encontrada")
        self.esperar(lambda: self.at.STATE_CHECKED in self.estados(item), "la palabra marcada en la lista")
        self.esperar(lambda: self.gauge.description != antes, "los puntos de la palabra en el indicador")

    def sin_nombre(self, raiz):
        """The focusable controls shown that a screen reader has no name for."""
        def mudo(o):
            if self.at.STATE_FOCUSABLE not in self.estados(o) or self.at.STATE_SHOWING not in self.estados(o):
                return False
            if any(c.isalnum() for c in o.name):
                return False
            relaciones = o.getRelationSet()
            return not any(r.getRelationType() == self.at.RELATION_LABELLED_BY for r in relaciones)

        return ["%s en %s" % (o.getRoleName(), o.parent.getRoleName()) for o in self.todos(raiz, mudo)]

    def temarios(self):
        """The topic-set manager, opened by its button, and the options
        dialog: every control named."""
        self.pulsar(self.con(self.principal, self.at.ROLE_PUSH_BUTTON, "Opciones (F9)"))
        gestor = self.esperar(lambda: self.ventana_de(self.at.ROLE_DIALOG, "Seleccionar Temario"),
                              "el gestor de temarios")
        self.esperar(lambda: self.buscar(gestor, lambda o: o.getRole() == self.at.ROLE_LIST), "la lista de temarios")
        assert not self.sin_nombre(gestor), self.sin_nombre(gestor)
        self.pulsar(self.con(gestor, self.at.ROLE_PUSH_BUTTON, "Opciones..."))
        opciones = self.esperar(lambda: self.ventana_de(self.at.ROLE_DIALOG, "Configurando Lector"),
                                "el diálogo de opciones")
        assert not self.sin_nombre(opciones), self.sin_nombre(opciones)
        self.pulsar(self.con(opciones, self.at.ROLE_PUSH_BUTTON, "Cancelar"))
        self.esperar(lambda: self.ventana_de(self.at.ROLE_DIALOG, "Configurando Lector") is None,
                     "el cierre de las opciones")
        self.pulsar(self.con(gestor, self.at.ROLE_PUSH_BUTTON, "Cancelar"))
        self.esperar(lambda: self.ventana_de(self.at.ROLE_DIALOG, "Seleccionar Temario") is None,
                     "el cierre del gestor")


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except (AssertionError, EEscritorio) as error:
        print("FALLO:", repr(error), file=sys.stderr)
        raise
