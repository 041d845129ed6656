// SPDX-License-Identifier: GPL-3.0-or-later
// Just enough of a JSON reader for tests to look inside a program's output.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Only the member matching tipo is filled, and the others keep their defaults; the indexing
// operators use at(), so a missing key or an index past the end throws std::out_of_range.
struct JsonValor {
    enum Tipo { Nulo, Booleano, Numero, Texto, Lista, Objeto } tipo = Nulo;
    bool booleano = false;
    double numero = 0;
    std::string texto;
    std::vector<JsonValor> lista;
    std::map<std::string, JsonValor> objeto;

    const JsonValor& operator[](const std::string& clave) const { return objeto.at(clave); }
    const JsonValor& operator[](std::size_t i) const { return lista.at(i); }
    // Truncates toward zero: 2.9 gives 2, -2.9 gives -2.
    int Entero() const { return static_cast<int>(numero); }
};

class JsonLector {
public:
    // Reads exactly one value, then allows only trailing whitespace, so "1 2" throws after reading
    // 1.
    static JsonValor Leer(const std::string& texto) {
        JsonLector l(texto);
        JsonValor v = l.Valor();
        l.Blancos();
        if (l.i_ != texto.size()) throw std::runtime_error("JSON: texto sobrante");
        return v;
    }

private:
    explicit JsonLector(const std::string& t) : t_(t) {}

    void Blancos() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t')) ++i_;
    }
    // Skipping blanks before every peek is what lets whitespace appear between any two tokens.
    char Ver() {
        Blancos();
        if (i_ >= t_.size()) throw std::runtime_error("JSON: fin inesperado");
        return t_[i_];
    }
    void Esperar(char c) {
        if (Ver() != c) throw std::runtime_error(std::string("JSON: se esperaba ") + c);
        ++i_;
    }
    // No blanks are skipped here; Valor calls Ver first. compare clamps at the end of the text, so
    // a shorter remainder simply returns false.
    bool Literal(const char* l) {
        const std::string s(l);
        if (t_.compare(i_, s.size(), s) != 0) return false;
        i_ += s.size();
        return true;
    }

    JsonValor Valor() {
        JsonValor v;
        const char c = Ver();
        if (c == '{') {
            v.tipo = JsonValor::Objeto;
            ++i_;
            if (Ver() == '}') { ++i_; return v; }
            for (;;) {
                std::string clave = Cadena();
                Esperar(':');
                // With a repeated key, the map keeps the last value.
                v.objeto[clave] = Valor();
                // A comma must be followed by a key: with "{\"a\":1,}", Cadena meets '}' where it
                // expects '"' and throws.
                if (Ver() == ',') { ++i_; continue; }
                Esperar('}');
                return v;
            }
        }
        if (c == '[') {
            v.tipo = JsonValor::Lista;
            ++i_;
            if (Ver() == ']') { ++i_; return v; }
            for (;;) {
                v.lista.push_back(Valor());
                if (Ver() == ',') { ++i_; continue; }
                Esperar(']');
                return v;
            }
        }
        if (c == '"') {
            v.tipo = JsonValor::Texto;
            v.texto = Cadena();
            return v;
        }
        if (Literal("null")) return v;
        if (Literal("true")) { v.tipo = JsonValor::Booleano; v.booleano = true; return v; }
        if (Literal("false")) { v.tipo = JsonValor::Booleano; return v; }
        char* fin = nullptr;
        // Anything that is not a container, string or literal goes to strtod; i_ moves to wherever
        // strtod stopped reading.
        v.numero = std::strtod(t_.c_str() + i_, &fin);
        if (fin == t_.c_str() + i_) throw std::runtime_error("JSON: valor no válido");
        v.tipo = JsonValor::Numero;
        i_ = static_cast<std::size_t>(fin - t_.c_str());
        return v;
    }

    std::string Cadena() {
        Esperar('"');
        std::string r;
        while (i_ < t_.size() && t_[i_] != '"') {
            char c = t_[i_++];
            // Raw control bytes are rejected, while bytes of 0x80 and above are copied unchanged,
            // so UTF-8 text passes through as it is.
            if (static_cast<unsigned char>(c) < 0x20) throw std::runtime_error("JSON: control sin escapar");
            if (c != '\\') { r += c; continue; }
            // With a backslash as the last byte, the loop stops and the closing Esperar throws at
            // the end of the text.
            if (i_ >= t_.size()) break;
            c = t_[i_++];
            switch (c) {
            case 'n': r += '\n'; break;
            case 't': r += '\t'; break;
            case 'r': r += '\r'; break;
            case 'u': {
                const unsigned cp = std::stoul(t_.substr(i_, 4), nullptr, 16);
                i_ += 4;
                if (cp < 0x80) r += static_cast<char>(cp);
                else if (cp < 0x800) { r += static_cast<char>(0xC0 | (cp >> 6)); r += static_cast<char>(0x80 | (cp & 0x3F)); }
                else { r += static_cast<char>(0xE0 | (cp >> 12)); r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)); r += static_cast<char>(0x80 | (cp & 0x3F)); }
                break;
            }
            default: r += c;
            }
        }
        Esperar('"');
        return r;
    }

    // Only a reference is held, so the text must outlive the reader; Leer's parameter does.
    const std::string& t_;
    std::size_t i_ = 0;
};
