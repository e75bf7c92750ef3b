#!/usr/bin/env bash
# Proves the template check on small trees built here: one header per case, and a .cpp file where the case needs one
# ("\n" in a case is a line break).
set -euo pipefail
QUI="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=casi_controllo.sh
source "$QUI/casi_controllo.sh"

# expected result | header A.h | A.cpp
CASI=(
    'no|class P {\n    template <class T> T Numero(T (*campo)(int));\n};|'
    'no|template <class T> void Scrivi(const T& v);|'
    'no|template <class T,\n          class U>\nT Converti(\n    const U& u);|'
    'no|template <class T> T Leggi(int x = 0);|'
    'no|class P {\n    template <class T> auto Dopo(T t) -> int;\n};|'
    'no|template <class T> int Conta(const std::vector<T>& v);|template int Altro<int>(int);'
    'ok|class P {\n    template <class T> T Numero(T (*campo)(int)) {\n        return campo(0);\n    }\n};|'
    'ok|template <class T>\nT Converti(const T& t) {\n    return t;\n}|'
    'ok|template <class T> T Valore(T v = T{}) { return v; }|'
    'ok|class P {\n    template <class F> auto Senza(F&& f);\n};|'
    'ok|template <class T> class Tabella;\ntemplate <class T> struct Riga;|'
    'ok|template <class T> using Elenco = std::vector<T>;|'
    'ok|template <class T> constexpr bool Numero = std::is_arithmetic_v<T>;|'
    'ok|// template <class T> T Numero(T v);\n/* template <class T> T Altro(T v); */|'
    'ok|extern template class std::vector<int>;\ntemplate class std::vector<int>;|'
    'ok|template <class T> int Conta(const std::vector<T>& v);|template int Conta<int>(const std::vector<int>& v);'
)

Albero() {
    local albero=$1 intestazione=$2 sorgente=$3
    mkdir -p "$albero/modulo"
    printf '%b\n' "$intestazione" >"$albero/modulo/A.h"
    [[ -z "$sorgente" ]] || printf '%b\n' "$sorgente" >"$albero/modulo/A.cpp"
}

ProvaCasi "$QUI/controlla_template.sh" {}
