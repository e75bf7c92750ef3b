// The icons of the native list files, drawn in code: a page with a folded corner, a dish, and a band of the
// extension's own colour with the extension written on it (the band alone at the smallest size).
#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

// The sizes, in pixels, at which the desktop gets the icons.
const std::vector<int>& LatiIconeEstensioni();

// The icon of the extension (any case) at lato by lato pixels, transparent around the page.
QImage IconaEstensione(const std::string& estensione, int lato);

// The same icon as the bytes of a PNG file; empty when encoding fails.
std::vector<std::uint8_t> PngIconaEstensione(const std::string& estensione, int lato);
