#pragma once

#include <QByteArray>
#include <vector>

// A QR code's modules, made by libqrencode: `size` × `size` squares, true for dark.
struct QrCode
{
    int size = 0;
    std::vector<bool> modules;

    bool dark(int x, int y) const { return modules[size_t(y) * size + x]; }
    bool isNull() const { return size == 0; }

    // Medium error correction, which survives a scuffed label; null when the text does
    // not fit in a code.
    static QrCode encode(const QByteArray& text);
};
