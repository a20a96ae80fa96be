// The real message and input boxes, answered from a timer: file names and typed text are
// shown as written, never read as markup.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "common_qt/AppSetup.h"
#include "common_qt/QtServices.h"

namespace {

const std::string kNomeMalicioso = "<h1>GRANDE</h1><font color=red>vermelho</font>.qzc";

// Runs `passo` on the modal dialog once it is showing.
void quandoAberto(std::function<void(QWidget*)> passo) {
  QTimer::singleShot(0, [passo] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    passo(w);
  });
}

}  // namespace

TEST(QtDialogs, MessageShowsFileNamesAsPlainTextWithLineBreaks) {
  common::QtDialogs dialogs;
  QString mostrado;
  Qt::TextFormat formato = Qt::AutoText;
  quandoAberto([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    auto* rotulo = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(rotulo, nullptr);
    formato = rotulo->textFormat();
    mostrado = rotulo->text();
    box->button(QMessageBox::Yes)->click();
  });
  const auto resposta = dialogs.message("'" + kNomeMalicioso + "'\r\rAbrir ?", "Abrir", common::Icon::Question,
                                        common::Buttons::YesNo);
  EXPECT_EQ(resposta, common::Answer::Yes);
  EXPECT_EQ(formato, Qt::PlainText);
  EXPECT_EQ(mostrado.toStdString(), "'" + kNomeMalicioso + "'\n\nAbrir ?");
}

TEST(QtDialogs, InputBoxShowsThePromptAsPlainText) {
  common::QtDialogs dialogs;
  bool todosSimples = false;
  quandoAberto([&](QWidget* w) {
    auto* dlg = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(dlg, nullptr);
    const auto rotulos = dlg->findChildren<QLabel*>();
    todosSimples = !rotulos.isEmpty() && std::all_of(rotulos.begin(), rotulos.end(), [](QLabel* l) {
      return l->textFormat() == Qt::PlainText;
    });
    dlg->setTextValue(QStringLiteral("<b>João</b>"));
    dlg->accept();
  });
  const auto texto = dialogs.input(kNomeMalicioso + "\rDigite seu nome aqui:", "Meus parabéns !", "");
  EXPECT_TRUE(todosSimples);
  ASSERT_TRUE(texto);
  EXPECT_EQ(*texto, "<b>João</b>");
}

// The file and colour dialogs are Qt's own, in the program's language, whatever platform theme
// the desktop runs (GTK's would follow the desktop's language): the dialogs the adapter shows
// are built of Qt's widgets and refuse a native stand-in, and so does the whole program.
TEST(QtDialogs, FileAndColourDialogsAreQtsOwnWhateverTheTheme) {
  common::QtDialogs dialogs;
  bool arquivoProprio = false, corPropria = false;
  quandoAberto([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    const QWidget* nome = d->findChild<QWidget*>(QStringLiteral("fileNameEdit"));
    arquivoProprio = d->testOption(QFileDialog::DontUseNativeDialog) && nome && nome->isVisible();
    d->reject();
  });
  common::FileDialogOptions o;
  o.title = "Abrir";
  o.filter = "Cruzadas (*.qzc)|*.qzc";
  EXPECT_FALSE(dialogs.openFile(o).has_value());
  EXPECT_TRUE(arquivoProprio);

  quandoAberto([&](QWidget* w) {
    auto* d = qobject_cast<QColorDialog*>(w);
    ASSERT_NE(d, nullptr);
    corPropria = d->testOption(QColorDialog::DontUseNativeDialog) && d->findChildren<QWidget*>().size() > 10;
    d->reject();
  });
  EXPECT_FALSE(dialogs.chooseColor(common::Rgb{}).has_value());
  EXPECT_TRUE(corPropria);

  common::installTranslations(*qApp);
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
}
