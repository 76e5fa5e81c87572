// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/program_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace common::qt {

namespace {

// The catalogues in use; they live as long as the program (or until the next choice).
struct Catalogues {
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Qt;
    QString Language;
};

Catalogues& InUse() {
    static Catalogues catalogues;
    return catalogues;
}

void Remove(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

QString UseLanguage(const QLocale& locale) {
    Catalogues& catalogues = InUse();
    Remove(catalogues.Program);
    Remove(catalogues.Qt);
    catalogues.Language.clear();
    // English is the program's own language: its catalogue holds only the plural forms of the
    // counted sentences, and the language stays the sources' own.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
        auto plurals = std::make_unique<QTranslator>();
        if (plurals->load(QStringLiteral(":/translations/quorvane_en.qm"))) {
            QCoreApplication::installTranslator(plurals.get());
            catalogues.Program = std::move(plurals);
        }
        return {};
    }

    auto program = std::make_unique<QTranslator>();
    if (!program->load(locale, QStringLiteral("quorvane"), QStringLiteral("_"),
                       QStringLiteral(":/translations")))
        return {};
    QCoreApplication::installTranslator(program.get());
    catalogues.Program = std::move(program);
    // The catalogue's own name: "de" for quorvane_de.qm, "pt_BR" for quorvane_pt_BR.qm.
    catalogues.Language =
        QFileInfo(catalogues.Program->filePath()).completeBaseName().section(QLatin1Char('_'), 1);

    // Qt's own texts (the standard buttons); the program works without them.
    auto qtbase = std::make_unique<QTranslator>();
    if (qtbase->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtbase.get());
        catalogues.Qt = std::move(qtbase);
    }
    return catalogues.Language;
}

QString UseSystemLanguage() {
    return UseLanguage(QLocale::system());
}

QString CurrentLanguage() {
    return InUse().Language;
}

} // namespace common::qt
