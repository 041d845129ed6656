# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop a screen reader sees the game on: a virtual display, the
session's accessibility bus, a player's home of its own, and the game started
from a portable copy of the build's program folder.

Everything here waits on a condition with a deadline; whatever does not come
up in time is an error, never a reason to skip.
"""
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

PLAZO = 30.0  # seconds any one condition may take, sanitized builds included


class EEscritorio(Exception):
    pass


def esperar(condicion, que, plazo=PLAZO, bombear=None):
    """Polls condicion until it gives something true, or fails saying what
    did not happen. bombear runs before every look (the listener's events)."""
    fin = time.monotonic() + plazo
    while True:
        if bombear:
            bombear()
        valor = condicion()
        if valor:
            return valor
        if time.monotonic() > fin:
            raise EEscritorio("no llegó a tiempo: " + que)
        time.sleep(0.02)


class Escritorio:
    """with Escritorio(carpeta_programa) as e: e.juego is the running game."""

    def __init__(self, programa, argumentos=(), archivos=None, primera_pantalla=91):
        self.programa = os.path.abspath(programa)
        self.argumentos = list(argumentos)
        self.archivos = archivos or {}
        self.primera_pantalla = primera_pantalla
        self.procesos = []
        self.juego = None

    # The temporary home, the XDG folders and the portable copy.
    def _carpetas(self):
        self.tmp = tempfile.mkdtemp(prefix="sopa-lector-")
        self.entorno = dict(os.environ)
        for variable, carpeta in (("HOME", "home"), ("XDG_CONFIG_HOME", "home/.config"),
                                  ("XDG_DATA_HOME", "home/.local/share"),
                                  ("XDG_CACHE_HOME", "home/.cache"), ("XDG_RUNTIME_DIR", "run")):
            ruta = os.path.join(self.tmp, carpeta)
            os.makedirs(ruta, mode=0o700, exist_ok=True)
            self.entorno[variable] = ruta
        # The game's own language and no machine settings of the player's.
        for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "WAYLAND_DISPLAY",
                         "QT_ACCESSIBILITY", "QT_STYLE_OVERRIDE", "SESSION_MANAGER"):
            self.entorno.pop(variable, None)
        self.entorno.update(LANGUAGE="es", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
                            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        origen = os.path.dirname(self.programa)
        self.carpeta = os.path.join(self.tmp, "sopa")
        os.makedirs(self.carpeta)
        # What a portable copy reads: the container, the help, the topic sets,
        # the default background, the catalogs and the icon; the program itself.
        for nombre in os.listdir(origen):
            ruta = os.path.join(origen, nombre)
            if nombre in ("locale", "icons"):
                shutil.copytree(ruta, os.path.join(self.carpeta, nombre))
            elif nombre.endswith((".res", ".chm", ".tsl", ".jpg")):
                shutil.copy(ruta, self.carpeta)
        shutil.copy(self.programa, self.carpeta)
        for nombre, contenido in self.archivos.items():
            with open(os.path.join(self.carpeta, nombre), "wb") as f:
                f.write(contenido)

    def _arrancar(self, orden, nombre, **kw):
        with open(os.path.join(self.tmp, nombre + ".log"), "wb") as registro:
            proceso = subprocess.Popen(orden, env=self.entorno, stdout=registro, stderr=subprocess.STDOUT,
                                       start_new_session=True, **kw)
        proceso.registro = registro.name
        self.procesos.append(proceso)
        return proceso

    def _pantalla(self):
        """A virtual display on the first free number from primera_pantalla;
        Xvfb writes its number once it takes connections."""
        for n in range(self.primera_pantalla, self.primera_pantalla + 8):
            if os.path.exists("/tmp/.X%d-lock" % n):
                continue
            lectura, escritura = os.pipe()
            # -noreset: the bus launcher's short visit must not reset the
            # server under the game's first connection.
            xvfb = self._arrancar(["Xvfb", ":%d" % n, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                                   "-noreset", "-displayfd", str(escritura)], "xvfb%d" % n, pass_fds=(escritura,))
            os.close(escritura)
            with os.fdopen(lectura, "rb") as tubo:
                if not select.select([tubo], [], [], PLAZO)[0]:
                    raise EEscritorio("Xvfb :%d no arrancó" % n)
                lista = tubo.readline().strip()  # empty when it ended: the display was taken
            if lista:
                self.entorno["DISPLAY"] = ":%d" % n
                return
            xvfb.wait()
        raise EEscritorio("ninguna pantalla virtual libre")

    def _bus(self):
        """The accessibility bus, launched for this session and registered on
        it as org.a11y.Bus; without it there is nothing to test."""
        if "DBUS_SESSION_BUS_ADDRESS" not in self.entorno:
            raise EEscritorio("sin bus de sesión: la prueba corre bajo dbus-run-session")
        lanzador = self._arrancar(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "bus")
        from gi.repository import Gio, GLib

        sesion = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def direccion():
            if lanzador.poll() is not None:
                raise EEscritorio("at-spi-bus-launcher terminó con %s" % lanzador.returncode)
            try:
                r = sesion.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                     GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
            except GLib.Error:
                return None
            return r.unpack()[0] or None

        esperar(direccion, "el bus de accesibilidad")
        # pyatspi reads where the bus is from the session, in this process.
        os.environ.update(DISPLAY=self.entorno["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=self.entorno[
            "DBUS_SESSION_BUS_ADDRESS"])

    def __enter__(self):
        try:
            self._carpetas()
            self._pantalla()
            self._bus()
            self.juego = self._arrancar([os.path.join(self.carpeta, os.path.basename(self.programa))] +
                                        self.argumentos, "juego", cwd=self.carpeta)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def vivo(self):
        """Fails as soon as the game has ended on its own (a sanitizer's
        finding ends it)."""
        if self.juego.poll() is not None:
            raise EEscritorio("el juego terminó con %s:\n%s" % (self.juego.returncode, self.registro_juego()))

    def registro_juego(self):
        with open(self.juego.registro, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def __exit__(self, *error):
        for proceso in reversed(self.procesos):
            if proceso.poll() is None:
                os.killpg(proceso.pid, signal.SIGTERM)
                try:
                    proceso.wait(10)
                except subprocess.TimeoutExpired:
                    os.killpg(proceso.pid, signal.SIGKILL)
                    proceso.wait()
        if error[0] is not None and self.juego is not None:
            print("--- registro del juego ---\n" + self.registro_juego())
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False
