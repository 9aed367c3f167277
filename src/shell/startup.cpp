#include "shell/startup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/numeric_text.h"
#include "widgets/app_style.h"
#include "widgets/layout_fonts.h"

namespace pulsaris {

void PrepareEnvironment() {
  if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
}

namespace {

// Qt's own texts (print dialog, context menus, standard buttons) in French, as the program's.
void InstallQtTranslation() {
  const QString name = QStringLiteral("qtbase_fr");
  if (qApp->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) return;
  auto* translator = new QTranslator(qApp);
  translator->setObjectName(name);
  if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void ApplyRegionalSettings() {
  InstallQtTranslation();
  // No display name: under X11 Qt would append it to every window's title.
  QApplication::setApplicationName(QStringLiteral("Pulsaris"));
  QApplication::setStyle(new AppStyle);
  SubstituteLayoutFonts();
  QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  const QString decimal = QLocale::system().decimalPoint();
  SetDecimalSeparator(decimal.size() == 1 && decimal.at(0).unicode() < 128
                          ? static_cast<char>(decimal.at(0).unicode())
                          : '.');
}

}  // namespace pulsaris
