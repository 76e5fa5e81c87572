// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace bench_support {

void WriteRunFolder(const QString& folder) {
    QDir dir(folder);
    dir.mkpath(QStringLiteral("res"));
    // Two empty fields plus six pieces in four colour pairs give 2 + 6 × 4 = 26 picture names,
    // such as "king_wb".
    QStringList names{QStringLiteral("empty_b"), QStringLiteral("empty_w")};
    for (const char* piece : {"king", "queen", "rook", "knight", "bishop", "pawn"})
        for (const char* colours : {"wb", "ww", "bb", "bw"})
            names << QStringLiteral("%1_%2").arg(QLatin1String(piece), QLatin1String(colours));
    // The seed runs on across all pictures, so each picture gets different noise, yet every run
    // writes the same files.
    int seed = 1;
    for (const QString& name : names) {
        QImage image(60, 60, QImage::Format_RGB32);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                seed = seed * 1103515245 + 12345;
                // Bits 16 to 20 of the seed give a grain of 0 to 31; a grain of 31 makes red 181
                // and green 115, and blue stays between 50 and 89.
                const int grain = (seed >> 16) & 31;
                image.setPixel(x, y, qRgb(150 + grain, 100 + grain / 2, 50 + (x * y) % 40));
            }
        QPainter painter(&image);
        painter.setBrush(Qt::white);
        painter.drawEllipse(15, 10, 30, 40);
        painter.end();
        image.save(dir.filePath(QStringLiteral("res/%1.jpg").arg(name)), "JPG");
    }
    for (const char* help : {"quick.txt", "chess.txt", "help.txt"}) {
        QFile file(dir.filePath(QLatin1String(help)));
        // A help file that cannot be opened is skipped without notice.
        if (file.open(QIODevice::WriteOnly)) file.write("A line of help.\n");
    }
}

} // namespace bench_support
