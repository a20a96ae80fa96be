#pragma once
// A picture from the user's own folder, for a saver that may not show the desktop.
#include <QImage>
#include <filesystem>
#include <vector>

#include "common/Services.h"

namespace brelmo {

// One of `arquivos` drawn at random that reads as a picture; files that do not (not a
// picture, damaged, unreadable) are passed over, up to `tentativas` of them. A null image
// when none reads.
QImage imagemAoAcaso(std::vector<std::filesystem::path> arquivos, common::IRandom& random, int tentativas = 20);

// `img` fitted whole into `tamanho` (aspect kept, centred, smoothly scaled) on black, as an
// RGB32 image of exactly that size.
QImage ajustadaNaTela(const QImage& img, QSize tamanho);

}  // namespace brelmo
