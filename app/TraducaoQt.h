#pragma once

class QCoreApplication;
class QTranslator;

// Qt's own texts (a text field's context menu, the buttons of Qt's dialogs, the command line's
// help) in Brazilian Portuguese, the language of every text of the program, whatever the user's
// locale: Qt's catalogue qtbase_pt_BR from Qt's translations folder (Debian's
// qt6-translations-l10n). The translator belongs to the application; nothing when the catalogue
// is missing, and Qt's texts stay in English.
QTranslator* traduzirTextosDoQt(QCoreApplication& aplicacao);
