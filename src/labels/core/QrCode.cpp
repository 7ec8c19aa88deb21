/*
 * Turns bytes into a square grid of modules through libqrencode.
 */
#include "labels/core/QrCode.h"

#include <qrencode.h>

QrCode QrCode::encode(const QByteArray& text)
{
    QrCode code;
    QRcode* made = QRcode_encodeData(
        int(text.size()), reinterpret_cast<const unsigned char*>(text.constData()), 0, QR_ECLEVEL_M);
    if (!made)
        return code;
    code.size = made->width;
    code.modules.resize(size_t(made->width) * made->width);
    // Only the lowest bit says dark; libqrencode keeps other flags above it.
    for (size_t i = 0; i < code.modules.size(); ++i)
        code.modules[i] = made->data[i] & 1;
    QRcode_free(made);
    return code;
}
