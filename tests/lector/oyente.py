# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears: the AT-SPI events of the game, kept as they
arrive (the object they come from may be gone when they are looked at)."""
import pyatspi
from gi.repository import GLib


class Evento:
    def __init__(self, e):
        self.tipo = str(e.type)
        self.detalle1 = e.detail1
        self.dato = e.any_data
        fuente = e.source
        try:
            self.rol = fuente.getRole()
            self.nombre = fuente.name or ""
            self.descripcion = fuente.description or ""
            self.estados = set(fuente.getState().getStates())
        except Exception:  # the source left before it was asked
            self.rol, self.nombre, self.descripcion, self.estados = None, "", "", set()

    def texto(self):
        """Every text the event carries: the object's name and description
        and the event's own data."""
        return " ".join(t for t in (self.nombre, self.descripcion, self.dato if isinstance(self.dato, str) else "")
                        if t)

    def __repr__(self):
        return "<%s %s %r %r %r>" % (self.tipo, self.rol, self.nombre, self.descripcion, self.dato)


class Oyente:
    TIPOS = ("object:announcement", "object:state-changed", "object:property-change", "object:text-changed",
             "object:children-changed", "focus:", "window:")

    def __init__(self):
        self.eventos = []
        for tipo in self.TIPOS:
            pyatspi.Registry.registerEventListener(self._oir, tipo)

    def _oir(self, e):
        self.eventos.append(Evento(e))

    def bombear(self):
        """Hands over the events that have arrived."""
        contexto = GLib.MainContext.default()
        while contexto.pending():
            contexto.iteration(False)

    def olvidar(self):
        self.eventos.clear()

    def buscar(self, predicado):
        return next((e for e in self.eventos if predicado(e)), None)

    def cerrar(self):
        for tipo in self.TIPOS:
            pyatspi.Registry.deregisterEventListener(self._oir, tipo)
