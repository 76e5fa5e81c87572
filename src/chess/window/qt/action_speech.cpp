// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/action_speech.h"

#include <QCoreApplication>

#include "chess/model/notation.h"

#include "chess/window/qt/picture_accessibility.h"
#include "chess/window/qt/piece_texts.h"
#include "common/qt/program_texts.h"

namespace chess::qt {

namespace {

QString FieldOf(Picture picture) {
    return QString::fromStdString(FieldName(SquareOf(picture.Number)));
}

// "king": the piece a file shows, in the user's language.
QString PieceWord(const PictureFile& file) {
    return PieceText(file.Piece->Kind);
}

// Words ending in a full stop, an exclamation or a question mark stand alone; others get a
// full stop, so that the parts of one announcement are read as sentences.
QString Sentence(QString words) {
    words = words.trimmed();
    if (!words.isEmpty() && !words.endsWith(u'.') && !words.endsWith(u'!') &&
        !words.endsWith(u'?') && !words.endsWith(u':'))
        words += u'.';
    return words;
}

// Line breaks read as spaces.
QString OneLine(QString words) {
    words.replace(QLatin1String("\r\n"), QLatin1String(" "));
    words.replace(u'\n', u' ');
    return words.simplified();
}

} // namespace

void ActionSpeech::Start() {
    selectionBefore_ = frames_[SelectionFrame];
    loaded_.clear();
    title_.clear();
    instructions_.clear();
    hint_.clear();
    reasons_.clear();
    modeStarted_ = boxShown_ = verdictShown_ = targetsShown_ = false;
}

void ActionSpeech::PictureLoaded(Picture picture, const PictureFile& file) {
    if (picture.Kind == PictureKind::Field) {
        loaded_.push_back({picture, fields_[picture.Number], file});
        fields_[picture.Number] = file;
    } else if (picture.Kind == PictureKind::Palette) {
        palette_[picture.Number] = file;
    }
}

void ActionSpeech::FrameShown(int frame, Picture picture, FrameColor colour) {
    frames_[frame] = {picture, colour, true};
    if (frame == VerdictFrame) verdictShown_ = true;
    if (frame >= FirstTargetFrame) targetsShown_ = true;
}

void ActionSpeech::FrameHidden(int frame) {
    frames_[frame].Shown = false;
}

void ActionSpeech::TitleSet(const QString& title) {
    title_ = title;
    modeStarted_ = true;
}

void ActionSpeech::MemoAdded(Memo memo, const QString& text) {
    if (memo == Memo::edInstructions) instructions_ << text;
    if (memo == Memo::edHint) hint_ << text;
}

void ActionSpeech::MessageShown() {
    boxShown_ = true;
}

void ActionSpeech::MessageKeptBack(const QString& text) {
    reasons_ << text;
}

// The verdict frame drawn by this action: "e4: valid move", with the reasons kept back.
QString ActionSpeech::Verdict() const {
    const Frame& verdict = frames_[VerdictFrame];
    if (!verdictShown_ || !verdict.Shown || verdict.At.Kind != PictureKind::Field) return {};
    const QString field = FieldOf(verdict.At);
    if (verdict.Colour == Green)
        return QCoreApplication::translate("Quorvane", "%1: valid move").arg(field);
    if (verdict.Colour == Yellow)
        return QCoreApplication::translate("Quorvane", "%1: capture").arg(field);
    if (verdict.Colour == Red)
        return QCoreApplication::translate("Quorvane", "%1: invalid move").arg(field);
    return {};
}

QString ActionSpeech::Selection() const {
    const Frame& now = frames_[SelectionFrame];
    const Frame& before = selectionBefore_;
    const bool same =
        now.Shown == before.Shown && now.At == before.At && now.Colour == before.Colour;
    if (same) return {};
    if (now.Shown && now.Colour == Blue) {
        if (now.At.Kind == PictureKind::Palette)
            return QCoreApplication::translate("Quorvane", "%1 chosen")
                .arg(PictureContent(palette_[now.At.Number]));
        if (now.At.Kind == PictureKind::Field)
            return QCoreApplication::translate("Quorvane", "%1, selected")
                .arg(FieldAccessibleName(now.At.Number, fields_[now.At.Number]));
    }
    if (!now.Shown && before.Shown && before.At.Kind == PictureKind::Field && loaded_.empty())
        return QCoreApplication::translate("Quorvane", "%1, not selected")
            .arg(FieldAccessibleName(before.At.Number, fields_[before.At.Number]));
    return {};
}

// A piece that came onto a field ("king on h8"), or the one piece taken off the board ("king
// removed from h8").
QString ActionSpeech::Placement() const {
    QStringList words;
    for (const Loaded& change : loaded_)
        if (change.File.Piece)
            words << QCoreApplication::translate("Quorvane", "%1 on %2")
                         .arg(PieceWord(change.File), FieldOf(change.At));
    if (words.isEmpty() && loaded_.size() == 1 && loaded_.front().Before.Piece)
        words << QCoreApplication::translate("Quorvane", "%1 removed from %2")
                     .arg(PieceWord(loaded_.front().Before), FieldOf(loaded_.front().At));
    return words.join(QStringLiteral(", "));
}

QString ActionSpeech::Finish() const {
    QStringList parts;
    if (modeStarted_) {
        parts << Sentence(title_);
        if (!instructions_.isEmpty()) parts << Sentence(instructions_.first());
        return OneLine(parts.join(u' '));
    }
    if (!hint_.isEmpty()) return OneLine(hint_.join(u' '));
    if (targetsShown_) {
        QStringList fields;
        for (int frame = FirstTargetFrame; frame <= FrameCount; ++frame)
            if (frames_[frame].Shown && frames_[frame].At.Kind == PictureKind::Field)
                fields << FieldOf(frames_[frame].At);
        const int count = static_cast<int>(fields.size());
        parts << Sentence(QCoreApplication::translate("Quorvane", "%n targets: %1", "", count)
                              .arg(fields.join(QStringLiteral(", "))));
    }
    if (loaded_.size() <= 2) {
        const QString placed = Placement();
        if (!placed.isEmpty()) parts << Sentence(placed);
    }
    const QString selection = Selection();
    if (!selection.isEmpty()) parts << Sentence(selection);
    const QString verdict = Verdict();
    if (!verdict.isEmpty()) parts << Sentence(verdict);
    for (const QString& reason : reasons_)
        parts << Sentence(reason);
    return OneLine(parts.join(u' '));
}

} // namespace chess::qt
