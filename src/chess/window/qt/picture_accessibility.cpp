// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/picture_accessibility.h"

#include <QStringList>

#include "chess/model/notation.h"

namespace chess::qt {

QString PictureContent(const PictureFile& file) {
    if (!file.Piece) return QStringLiteral("empty");
    return QString::fromStdString(std::string(ColorName(file.Piece->Side)) + " " +
                                  std::string(PieceName(file.Piece->Kind)));
}

QString FieldAccessibleName(int number, const PictureFile& file) {
    return QStringLiteral("%1, %2").arg(QString::fromStdString(FieldName(SquareOf(number))),
                                        PictureContent(file));
}

QString FrameMeaning(int frame, FrameColor colour) {
    const bool red = colour == Red, yellow = colour == Yellow;
    if (frame == 1) return red ? QStringLiteral("invalid") : QStringLiteral("selected");
    if (frame == 2) {
        if (red) return QStringLiteral("invalid");
        if (yellow) return QStringLiteral("capture");
        return colour == Green ? QStringLiteral("valid move") : QStringLiteral("target");
    }
    if (red) return QStringLiteral("target, invalid");
    return yellow ? QStringLiteral("target, capture") : QStringLiteral("target");
}

void PictureAccessibility::PictureLoaded(QWidget* widget, Picture picture,
                                         const PictureFile& file) {
    if (picture.Kind == PictureKind::Field) {
        widget->setAccessibleName(FieldAccessibleName(picture.Number, file));
    } else if (picture.Kind == PictureKind::Palette) {
        paletteContent_[picture.Number] = PictureContent(file);
        NamePalette(widget, picture.Number);
    }
}

void PictureAccessibility::PaletteEnabled(QWidget* widget, int slot, bool enabled) {
    paletteDisabled_[slot] = !enabled;
    NamePalette(widget, slot);
}

// "white rook"; a slot that shows an empty field names the piece it holds otherwise: "rook,
// empty". ", disabled" follows while the slot takes no clicks.
void PictureAccessibility::NamePalette(QWidget* widget, int slot) const {
    QString name = paletteContent_[slot];
    if (name.isEmpty() || name == QStringLiteral("empty"))
        name = widget->toolTip() + (name.isEmpty() ? QString() : QStringLiteral(", ") + name);
    if (paletteDisabled_[slot]) name += QStringLiteral(", disabled");
    widget->setAccessibleName(name);
}

void PictureAccessibility::FrameShown(int frame, QWidget* widget, FrameColor colour) {
    QPointer<QWidget> before = frames_[frame].Widget;
    frames_[frame] = {widget, FrameMeaning(frame, colour)};
    if (before && before != widget) Describe(before);
    Describe(widget);
}

void PictureAccessibility::FrameHidden(int frame) {
    QPointer<QWidget> before = frames_[frame].Widget;
    frames_[frame] = {};
    if (before) Describe(before);
}

void PictureAccessibility::Describe(QWidget* widget) const {
    QStringList meanings;
    for (const Mark& mark : frames_)
        if (mark.Widget == widget && !meanings.contains(mark.Meaning)) meanings << mark.Meaning;
    widget->setAccessibleDescription(meanings.join(QStringLiteral("; ")));
}

} // namespace chess::qt
