// SPDX-License-Identifier: GPL-3.0-or-later
#include "wood.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pictures {

namespace {

// A well-mixed hash of a lattice point, as a number in [0, 1).
double LatticeValue(int x, int y, unsigned seed) {
    // The lattice coordinates and the seed are each multiplied by their own constant and combined
    // with XOR; casting to unsigned makes negative coordinates wrap instead of overflowing, and
    // the shift-and-multiply rounds below spread every input bit over the whole word.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // Keeping the low 24 bits and dividing by 2^24 gives at most (2^24 - 1) / 2^24, so the value
    // stays below 1.
    return (h & 0xFFFFFFu) / double(0x1000000);
}

// Smooth value noise in [0, 1).
double Noise(double x, double y, unsigned seed) {
    // floor, not truncation, so x = -0.3 gives ix = -1 and fx = 0.7.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    // Smoothstep easing, 3f² - 2f³, flattens the blend at lattice points; fx = 0.5 gives sx = 0.5,
    // fx = 0.25 gives about 0.16.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = LatticeValue(ix, iy, seed) * (1 - sx) + LatticeValue(ix + 1, iy, seed) * sx;
    const double bottom =
        LatticeValue(ix, iy + 1, seed) * (1 - sx) + LatticeValue(ix + 1, iy + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

// Three octaves of noise, again in [0, 1).
double LayeredNoise(double x, double y, unsigned seed) {
    // The weights 4 + 2 + 1 add up to the divisor 7, which keeps the sum in [0, 1).
    return (4 * Noise(x, y, seed) + 2 * Noise(2 * x, 2 * y, seed + 1) +
            Noise(4 * x, 4 * y, seed + 2)) /
           7;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// How much grain colour lies at (along, across): soft bands that wander a little, with fine
// fibres along the grain.
double GrainAt(double along, double across, unsigned seed) {
    const double wander = 9 * LayeredNoise(across * 0.015, along * 0.012, seed);
    const double band = 0.5 + 0.5 * std::sin((across + wander) * 0.55);
    // The sixth power narrows each band: band 0.5 gives about 0.016.
    const double bands = std::pow(band, 6);
    const double fibres = Noise(across * 0.9, along * 0.04, seed + 7);
    // At most 0.55 + 0.3 - 0.05 = 0.8, so the grain colour is never reached fully; only the lower
    // bound clips.
    return std::clamp(0.55 * bands + 0.3 * fibres - 0.05, 0.0, 1.0);
}

} // namespace

WoodTone LightSquareWood() {
    return {QColor(0xEE, 0xCF, 0x9C), QColor(0xCF, 0x9E, 0x62), 11};
}
WoodTone DarkSquareWood() {
    return {QColor(0xA4, 0x66, 0x37), QColor(0x78, 0x43, 0x1F), 23};
}
WoodTone FrameWood() {
    return {QColor(0x6E, 0x36, 0x1A), QColor(0x45, 0x1E, 0x0C), 37};
}

QImage WoodTexture(QSize size, const WoodTone& tone, bool across) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // GrainAt takes (along, across); passing (y, x) makes the bands vary with x, so the
            // grain runs top to bottom.
            const double grain = across ? GrainAt(x, y, tone.Seed) : GrainAt(y, x, tone.Seed);
            image.setPixelColor(x, y, Mix(tone.Ground, tone.Grain, grain));
        }
    return image;
}

} // namespace pictures
