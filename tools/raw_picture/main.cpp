// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: turns a picture file into the raw form that the program shows without decoding
// (raw_picture.h in src/chess/window/qt says the layout). Usage: raw_picture IN OUT.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "chess/window/qt/raw_picture.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: raw_picture IN OUT\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "raw_picture: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(chess::qt::RawPictureBytes(picture)) < 0 ||
        !out.flush()) {
        std::fprintf(stderr, "raw_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
