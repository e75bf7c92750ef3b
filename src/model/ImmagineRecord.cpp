#include "model/ImmagineRecord.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

template <class T> constexpr bool Numero = std::is_arithmetic_v<T>;

// The bytes a field takes: a number as it lies in memory; a text or a list of numbers as its length, then its
// elements.
template <class T> std::size_t Dimensione(const T& v) {
    if constexpr (Numero<T>) {
        return sizeof v;
    } else {
        return sizeof(std::uint32_t) + v.size() * sizeof(typename T::value_type);
    }
}

// Names and PID lists are a few bytes long: copies of a fixed size are done in place, where a call to memcpy for
// each field would cost more than the copy. Two copies that may overlap cover every length up to 16.
inline void Copia(char* d, const char* o, std::size_t n) {
    if (n >= 8 && n <= 16) {
        std::memcpy(d, o, 8);
        std::memcpy(d + n - 8, o + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(d, o, 4);
        std::memcpy(d + n - 4, o + n - 4, 4);
    } else if (n >= 2 && n < 4) {
        std::memcpy(d, o, 2);
        std::memcpy(d + n - 2, o + n - 2, 2);
    } else if (n == 1) {
        *d = *o;
    } else if (n > 16) {
        std::memcpy(d, o, n);
    }
}

// Whether n bytes at a and b are equal, with the same fixed-size steps as Copia.
[[gnu::always_inline]] inline bool UgualiByte(const char* a, const char* b, std::size_t n) {
    auto uguali = [&](std::size_t da, auto parola) {
        decltype(parola) x, y;
        std::memcpy(&x, a + da, sizeof x);
        std::memcpy(&y, b + da, sizeof y);
        return x == y;
    };
    if (n >= 8 && n <= 16) return uguali(0, std::uint64_t{}) && uguali(n - 8, std::uint64_t{});
    if (n >= 4 && n < 8) return uguali(0, std::uint32_t{}) && uguali(n - 4, std::uint32_t{});
    if (n >= 2 && n < 4) return uguali(0, std::uint16_t{}) && uguali(n - 2, std::uint16_t{});
    if (n == 1) return *a == *b;
    return n == 0 || std::memcmp(a, b, n) == 0;
}

template <class T> void Scrivi(char*& d, const T& v) {
    if constexpr (Numero<T>) {
        std::memcpy(d, &v, sizeof v);
        d += sizeof v;
    } else {
        const auto n = static_cast<std::uint32_t>(v.size());
        std::memcpy(d, &n, sizeof n);
        d += sizeof n;
        const std::size_t byte = n * sizeof(typename T::value_type);
        Copia(d, reinterpret_cast<const char*>(v.data()), byte);
        d += byte;
    }
}

template <class T> void Leggi(const char*& o, T& v) {
    if constexpr (Numero<T>) {
        std::memcpy(&v, o, sizeof v);
        o += sizeof v;
    } else {
        std::uint32_t n = 0;
        std::memcpy(&n, o, sizeof n);
        o += sizeof n;
        // Resizing keeps the record's own buffer when it is large enough.
        v.resize(n);
        const std::size_t byte = n * sizeof(typename T::value_type);
        Copia(reinterpret_cast<char*>(v.data()), o, byte);
        o += byte;
    }
}

// Whether the field at o equals v, o moving past it. The caller has made sure that the bytes of v's own size are
// there: a stored length that differs from v's ends the comparison before anything past it is read.
template <class T> [[gnu::always_inline]] inline bool Uguale(const char*& o, const T& v) {
    if constexpr (Numero<T>) {
        T x;
        std::memcpy(&x, o, sizeof x);
        o += sizeof x;
        return x == v;
    } else {
        std::uint32_t n = 0;
        std::memcpy(&n, o, sizeof n);
        o += sizeof n;
        if (n != v.size()) return false;
        const std::size_t byte = n * sizeof(typename T::value_type);
        const bool uguali = UgualiByte(o, reinterpret_cast<const char*>(v.data()), byte);
        o += byte;
        return uguali;
    }
}

// A record of the same lengths takes as many bytes as its image: fewer bytes left means another record, and with
// enough of them the fields are compared without checking the end at each one.
template <class... T> bool UgualiCampi(std::string_view s, std::size_t& p, const T&... campi) {
    if (s.size() - p < (Dimensione(campi) + ...)) return false;
    const char* o = s.data() + p;
    const bool uguali = (Uguale(o, campi) && ...);
    p = static_cast<std::size_t>(o - s.data());
    return uguali;
}

// Room made once per record, then the fields written in place.
template <class... T> void ScriviCampi(Immagine& s, const T&... campi) {
    char* d = s.Spazio((Dimensione(campi) + ...));
    (Scrivi(d, campi), ...);
}

template <class... T> void LeggiCampi(std::string_view s, std::size_t& p, T&... campi) {
    const char* o = s.data() + p;
    (Leggi(o, campi), ...);
    p = static_cast<std::size_t>(o - s.data());
}

} // namespace

// Each record is taken apart field by field through a structured binding: a field added to a record stops the
// build here until the history keeps it too.

void AggiungiImmagine(Immagine& s, const DatiCanale& r) {
    const auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22,
                 a23, a24, a25, a26, a27] = r;
    ScriviCampi(s, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22,
                a23, a24, a25, a26, a27);
}

void LeggiImmagine(std::string_view s, std::size_t& p, DatiCanale& r) {
    auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23,
           a24, a25, a26, a27] = r;
    LeggiCampi(s, p, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21,
               a22, a23, a24, a25, a26, a27);
}

bool UgualeAImmagine(std::string_view s, std::size_t& p, const DatiCanale& r) {
    const auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22,
                 a23, a24, a25, a26, a27] = r;
    return UgualiCampi(s, p, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
                       a21, a22, a23, a24, a25, a26, a27);
}

void AggiungiImmagine(Immagine& s, const DatiTransponder& r) {
    const auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16] = r;
    ScriviCampi(s, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}

void LeggiImmagine(std::string_view s, std::size_t& p, DatiTransponder& r) {
    auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16] = r;
    LeggiCampi(s, p, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}

bool UgualeAImmagine(std::string_view s, std::size_t& p, const DatiTransponder& r) {
    const auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16] = r;
    return UgualiCampi(s, p, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}

// A group's image keeps its identity: a group put back from it is the same group.
void AggiungiImmagine(Immagine& s, const DatiPreferito& r) {
    const auto& [a1, a2, a3, a4, a5, a6] = r;
    ScriviCampi(s, a1, a2, a3, a4, a5, a6);
}

void LeggiImmagine(std::string_view s, std::size_t& p, DatiPreferito& r) {
    auto& [a1, a2, a3, a4, a5, a6] = r;
    LeggiCampi(s, p, a1, a2, a3, a4, a5, a6);
}

bool UgualeAImmagine(std::string_view s, std::size_t& p, const DatiPreferito& r) {
    const auto& [a1, a2, a3, a4, a5, a6] = r;
    return UgualiCampi(s, p, a1, a2, a3, a4, a5, a6);
}

void AggiungiImmagine(Immagine& s, const DatiProvider& r) {
    const auto& [a1, a2, a3] = r;
    ScriviCampi(s, a1, a2, a3);
}

void LeggiImmagine(std::string_view s, std::size_t& p, DatiProvider& r) {
    auto& [a1, a2, a3] = r;
    LeggiCampi(s, p, a1, a2, a3);
}

bool UgualeAImmagine(std::string_view s, std::size_t& p, const DatiProvider& r) {
    const auto& [a1, a2, a3] = r;
    return UgualiCampi(s, p, a1, a2, a3);
}
