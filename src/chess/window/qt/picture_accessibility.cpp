// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/picture_accessibility.h"

#include <QCoreApplication>
#include <QStringList>

#include "chess/model/notation.h"
#include "chess/window/qt/piece_texts.h"
#include "common/translatable.h"

namespace chess::qt {

namespace {

// The words a screen reader says about pictures and frames, in the user's language.
QString Said(const char* text) {
    return QCoreApplication::translate("Quorvane", text);
}

const char* const Empty = QT_TRANSLATE_NOOP("Quorvane", "empty");

// Only a name that changes is set: every setting tells screen readers, and a flood of such
// news (a mode's start redraws the whole board) makes Orca drop what follows it.
void SetName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

} // namespace

QString PictureContent(const PictureFile& file) {
    if (!file.Piece) return Said(Empty);
    return PieceText(file.Piece->Side, file.Piece->Kind);
}

QString FieldAccessibleName(int number, const PictureFile& file) {
    return QStringLiteral("%1, %2").arg(QString::fromStdString(FieldName(SquareOf(number))),
                                        PictureContent(file));
}

QString FrameMeaning(int frame, FrameColor colour) {
    const bool red = colour == Red, yellow = colour == Yellow;
    const char* const invalid = QT_TRANSLATE_NOOP("Quorvane", "invalid");
    const char* const target = QT_TRANSLATE_NOOP("Quorvane", "target");
    if (frame == SelectionFrame)
        return Said(red ? invalid : QT_TRANSLATE_NOOP("Quorvane", "selected"));
    if (frame == VerdictFrame) {
        if (red) return Said(invalid);
        if (yellow) return Said(QT_TRANSLATE_NOOP("Quorvane", "capture"));
        return Said(colour == Green ? QT_TRANSLATE_NOOP("Quorvane", "valid move") : target);
    }
    if (red) return Said(QT_TRANSLATE_NOOP("Quorvane", "target, invalid"));
    return Said(yellow ? QT_TRANSLATE_NOOP("Quorvane", "target, capture") : target);
}

void PictureAccessibility::PictureLoaded(QWidget* widget, Picture picture,
                                         const PictureFile& file) {
    if (picture.Kind == PictureKind::Field) {
        SetName(widget, FieldAccessibleName(picture.Number, file));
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
    if (name.isEmpty() || name == Said(Empty))
        name = widget->toolTip() + (name.isEmpty() ? QString() : QStringLiteral(", ") + name);
    if (paletteDisabled_[slot])
        name += QStringLiteral(", ") + Said(QT_TRANSLATE_NOOP("Quorvane", "disabled"));
    SetName(widget, Said(QT_TRANSLATE_NOOP("Quorvane", "palette: %1")).arg(name));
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
    const QString description = meanings.join(QStringLiteral("; "));
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace chess::qt
