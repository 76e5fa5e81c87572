// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/action_speech.h"

#include <QCoreApplication>
#include <variant>

#include "chess/model/notation.h"
#include "chess/window/qt/picture_accessibility.h"
#include "chess/window/qt/piece_texts.h"
#include "common/qt/program_texts.h"

namespace chess::qt {

namespace {

// The texts marked with QT_TRANSLATE_NOOP under the same "Quorvane" context are looked up here,
// when the words are spoken.
QString Said(const char* text) {
    return QCoreApplication::translate("Quorvane", text);
}

QString FieldOf(Square square) {
    return QString::fromStdString(FieldName(square));
}

// Line breaks read as spaces.
QString OneLine(QString words) {
    // Replacing "\r\n" before '\n' turns a Windows line end into one space. simplified() then
    // trims the ends and collapses each run of whitespace into one space.
    words.replace(QLatin1String("\r\n"), QLatin1String(" "));
    words.replace(u'\n', u' ');
    return words.simplified();
}

// Words ending in a mark that closes a sentence (or a colon) stand alone; others get a full
// stop, so that the parts of one announcement are read as sentences.
QString Sentence(QString words) {
    static const QString Closing = QStringLiteral(".!?:\u3002\uFF01\uFF1F\uFF1A\u0964\u061F");
    words = OneLine(words);
    // Only the last character is checked, and an empty string stays empty. For example, "e4: valid
    // move" becomes "e4: valid move.", but "Promotion!" is left as it is.
    if (!words.isEmpty() && !Closing.contains(words.back())) words += u'.';
    return words;
}

// The words of each kind of outcome.
struct Wording {
    QString operator()(const outcome::ModeStarted& o) const {
        return Sentence(common::qt::Translated(o.Title)) + u' ' +
               Sentence(common::qt::Translated(o.Instruction));
    }
    QString operator()(const outcome::HintShown& o) const {
        // A hint is only put on one line and gets no full stop. An empty hint yields empty words,
        // which Heard drops.
        return OneLine(common::qt::Translated(o.Text));
    }
    QString operator()(const outcome::TargetsFramed& o) const {
        // Show without targets says nothing.
        if (o.Fields.empty()) return {};
        QStringList fields;
        for (Square field : o.Fields)
            fields << FieldOf(field);
        const int count = static_cast<int>(o.Fields.size());
        // translate picks the plural form for count and fills its %n with the count. arg then
        // fills %1 with the comma-joined fields.
        return Sentence(QCoreApplication::translate("Quorvane", "%n targets: %1", "", count)
                            .arg(fields.join(QStringLiteral(", "))));
    }
    QString operator()(const outcome::PiecePlaced& o) const {
        return Sentence(Said(QT_TRANSLATE_NOOP("Quorvane", "%1 on %2"))
                            .arg(PieceText(o.Kind), FieldOf(o.Field)));
    }
    QString operator()(const outcome::PieceTakenOff& o) const {
        return Sentence(Said(QT_TRANSLATE_NOOP("Quorvane", "%1 removed from %2"))
                            .arg(PieceText(o.Kind), FieldOf(o.Field)));
    }
    QString operator()(const outcome::PaletteChosen& o) const {
        return Sentence(Said(QT_TRANSLATE_NOOP("Quorvane", "%1 chosen")).arg(PieceWords(o.Piece)));
    }
    QString operator()(const outcome::PieceSelected& o) const {
        return Sentence(
            Said(QT_TRANSLATE_NOOP("Quorvane", "%1, selected")).arg(FieldWords(o.Field, o.Piece)));
    }
    QString operator()(const outcome::PieceUnselected& o) const {
        return Sentence(Said(QT_TRANSLATE_NOOP("Quorvane", "%1, not selected"))
                            .arg(FieldWords(o.Field, o.Piece)));
    }
    QString operator()(const outcome::FieldJudged& o) const {
        return Sentence(VerdictWords(o.Verdict).arg(FieldOf(o.Field)));
    }
    QString operator()(const outcome::MessageKeptBack& o) const {
        // Only the kept-back message's text is spoken, not its caption.
        return Sentence(common::qt::Translated(o.Message.Text));
    }

    // "%1: valid move", "%1: capture", "%1: invalid move".
    static QString VerdictWords(Verdict verdict) {
        // The pattern returned still holds %1, which the FieldJudged overload fills with the field
        // name.
        switch (verdict) {
        case Verdict::ValidMove:
            return Said(QT_TRANSLATE_NOOP("Quorvane", "%1: valid move"));
        case Verdict::Capture:
            return Said(QT_TRANSLATE_NOOP("Quorvane", "%1: capture"));
        case Verdict::InvalidMove:
            return Said(QT_TRANSLATE_NOOP("Quorvane", "%1: invalid move"));
        }
        // A value outside the three verdicts gives an empty pattern, so the sentence is empty and
        // nothing is heard.
        return {};
    }
};

} // namespace

QString OutcomeWords(const Outcome& outcome) {
    // std::visit calls the Wording overload for whichever alternative the Outcome holds, so each
    // alternative needs an overload.
    return std::visit(Wording{}, outcome);
}

void ActionSpeech::Start() {
    // Start must run at the start of each action, or the words and flags of the previous action
    // would carry over.
    words_.clear();
    modeStarted_ = boxShown_ = false;
}

void ActionSpeech::Heard(const Outcome& outcome) {
    // The flag is set even when the outcome yields no words, so CursorToAnnounce still holds after
    // a mode starts.
    if (std::holds_alternative<outcome::ModeStarted>(outcome)) modeStarted_ = true;
    const QString words = OutcomeWords(outcome);
    if (!words.isEmpty()) words_ << words;
}

QString ActionSpeech::Finish() const {
    // Empty words were never stored, so the single-space join leaves no double spaces.
    return words_.join(u' ');
}

} // namespace chess::qt
