// The two editors as real windows opened from the main window's menu, with scripted dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <set>

#include "JanelaFixture.h"
#include "common/Files.h"
#include "common_qt/QtServices.h"
#include "crossword/core/ArquivoPCP.h"
#include "crossword/ui/CampoTexto.h"
#include "crossword/ui/EditarPalavras.h"
#include "crossword/ui/Personalizado.h"
#include "crossword/ui/Rovavevu.h"

using namespace rovavevu;
using namespace testing_support;
using namespace teste;

namespace {

// The main window fixture plus what the editor tests need.
struct Janelas : JanelaReal {
  using JanelaReal::JanelaReal;
  // Takes the first child of type T under the main window. If it is visible, it is activated and
  // waited for, so later key events reach it. A hidden or missing window is still returned for the
  // caller to check.
  template <typename T>
  T* aberta() {
    T* w = janela->findChild<T*>();
    if (w && w->isVisible()) {
      QApplication::setActiveWindow(w);
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
      EXPECT_EQ(QApplication::activeWindow(), w);
    }
    return w;
  }
  // Looks the child up by object name; a miss is recorded as a non-fatal failure naming the
  // widget, and nullptr is returned.
  template <typename T>
  static T* filho(QWidget* w, const char* nome) {
    T* c = w->findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(c, nullptr) << nome;
    return c;
  }
  // Reads the database from the fixture's folder, so checks see what the editor wrote to disk.
  std::vector<RegistroPalavra> banco() const { return lerBanco(dir.file("Palavras.Dat")); }
};

// Sends one key press per Unicode character, with Key_unknown and the character as text, so
// text-based key filters see each one. Decoding the UTF-8 first makes "ç" a single event.
void teclar(QWidget* w, const char* utf8) {
  for (QChar c : QString::fromUtf8(utf8))
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

TEST(EditarPalavrasJanela, MissingDatabaseOpensOnTheDefaultRecordAndTheWordKeyFilterWorks) {
  // Built with false, which this test relies on to start without a database file.
  Janelas j(false);
  j.menu("P&alavras");
  auto* w = j.aberta<EditarPalavras>();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Inserir, excluir, e alterar palavras"));
  EXPECT_EQ(w->size(), QSize(321, 169));
  auto* text1 = Janelas::filho<CampoTexto>(w, "Text1");
  EXPECT_EQ(text1->text(), QStringLiteral("AUTOR"));
  EXPECT_EQ(Janelas::filho<QLabel>(w, "Label5")->text(), QStringLiteral("1"));
  ASSERT_EQ(j.banco().size(), 1u);
  EXPECT_TRUE(j.janela->menuBar()->isEnabled());  // modeless: the main window stays usable

  text1->setFocus();
  text1->clear();
  // ç→Ç, ã→Ã, o→O and a→A are kept. ñ, 1, the space and - are refused, one beep each, giving
  // "ÇÃOA" and 4 beeps.
  teclar(text1, "çãoñ1 -a");
  EXPECT_EQ(text1->text(), QStringLiteral("ÇÃOA"));
  EXPECT_EQ(j.dialogs.beeps, 4);
  EXPECT_EQ(text1->maxLength(), 16);

  // Enter moves on like Tab, also from a button (which is not pressed by it).
  QTest::keyClick(text1, Qt::Key_Return);
  auto* check1 = Janelas::filho<QCheckBox>(w, "Check1");
  EXPECT_EQ(QApplication::focusWidget(), check1);
  auto* sair = Janelas::filho<QPushButton>(w, "Command3");
  sair->setFocus();
  // Return on "Sair" only moves focus; the window stays open and focus goes to Command1_1.
  QTest::keyClick(sair, Qt::Key_Return);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Janelas::filho<QPushButton>(w, "Command1_1"));
}

TEST(EditarPalavrasJanela, SaveNewDeleteAndClosingSortsTheFile) {
  // The fixture's database holds 36 entries, so a new one becomes record 37.
  Janelas j;
  j.menu("P&alavras");
  auto* w = j.aberta<EditarPalavras>();
  ASSERT_NE(w, nullptr);
  auto* text1 = Janelas::filho<CampoTexto>(w, "Text1");
  auto* text2 = Janelas::filho<CampoTexto>(w, "Text2");
  auto* nova = Janelas::filho<QPushButton>(w, "Command5");
  auto* salvar = Janelas::filho<QPushButton>(w, "Command2");

  // A new entry appended as record 37; the clue being typed is committed by the save.
  QTest::mouseClick(nova, Qt::LeftButton);
  EXPECT_EQ(Janelas::filho<QLabel>(w, "Label5")->text(), QStringLiteral("37"));
  EXPECT_EQ(QApplication::focusWidget(), text1);
  teclar(text1, "abacaxi");
  text2->setFocus();
  teclar(text2, "Fruta");
  // The save commits the clue typed in text2 even though focus never left that field.
  QTest::mouseClick(salvar, Qt::LeftButton);
  ASSERT_EQ(j.banco().size(), 37u);
  EXPECT_EQ(j.banco()[36], novoRegistro("ABACAXI", "Fruta", "", ""));
  EXPECT_EQ(QApplication::focusWidget(), nova);  // "Exibir proxima" unchecked

  // Typing a word that exists jumps to its entry.
  text1->setFocus();
  text1->clear();
  // Leaving text1 with "casa" jumps to record 1 and loads its clues, hence "d1 CASA" in text2.
  teclar(text1, "casa");
  text2->setFocus();
  EXPECT_EQ(Janelas::filho<QLabel>(w, "Label5")->text(), QStringLiteral("1"));
  EXPECT_EQ(text2->text(), QStringLiteral("d1 CASA"));

  // Delete: No keeps it, Yes blanks it and shows the next entry.
  j.dialogs.answers = {common::Answer::No, common::Answer::Yes};
  QPushButton* excluir = Janelas::filho<QPushButton>(w, "Command4");
  QTest::mouseClick(excluir, Qt::LeftButton);
  EXPECT_TRUE(registroEmBranco(j.banco()[0]) == false);
  QTest::mouseClick(excluir, Qt::LeftButton);
  ASSERT_EQ(j.dialogs.messages.size(), 2u);
  EXPECT_EQ(j.dialogs.messages[1].text, "Confirma a exclusão ?");
  EXPECT_EQ(j.dialogs.messages[1].title, "Excluir palavra");
  EXPECT_EQ(j.dialogs.messages[1].icon, common::Icon::Question);
  EXPECT_TRUE(registroEmBranco(j.banco()[0]));
  EXPECT_EQ(text1->text(), QStringLiteral("BOLA"));

  // With "Exibir proxima" checked a save shows the next entry and focuses the word.
  Janelas::filho<QCheckBox>(w, "Check1")->setChecked(true);
  // After the deletion the editor is on BOLA, so a save with the box checked moves on to GATO.
  QTest::mouseClick(salvar, Qt::LeftButton);
  EXPECT_EQ(text1->text(), QStringLiteral("GATO"));
  EXPECT_EQ(QApplication::focusWidget(), text1);

  // "Sai&r": 36 entries left, sorted, no gaps.
  QTest::mouseClick(Janelas::filho<QPushButton>(w, "Command3"), Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  const auto final = j.banco();
  ASSERT_EQ(final.size(), 36u);
  EXPECT_TRUE(std::is_sorted(final.begin(), final.end(), registroAntes));
  EXPECT_TRUE(std::none_of(final.begin(), final.end(), registroEmBranco));
}

// nova reserves record 37 on disk at once. &Novo has to close the editor, which compacts back to
// 36, before the crossword reads the words; each of the 26 chosen words then has an accented form.
TEST(EditarPalavrasJanela, ANewCrosswordClosesTheEditorFirstSoItReadsTheCompactedFile) {
  Janelas j;
  j.menu("P&alavras");
  auto* w = j.aberta<EditarPalavras>();
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(Janelas::filho<QPushButton>(w, "Command5"), Qt::LeftButton);
  ASSERT_EQ(j.banco().size(), 37u);  // a blank record reserved
  j.menu("&Novo");
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(j.banco().size(), 36u);
  EXPECT_EQ(j.estado().CruzadaAtiva, kTrue);
  for (int n = 1; n <= kPalavras; ++n) EXPECT_FALSE(j.estado().PalavraAcentuada[n].empty());
}

namespace {

// Words go in as code page 1252 through definirCp1252; easy clues go in as "fácil i" through
// setText. Only the first 26 entries of the list are used.
void preencher(Personalizado* w, const std::vector<std::string>& palavrasCp) {
  for (int i = 0; i < kPalavras; ++i) {
    Janelas::filho<CampoTexto>(w, ("Text1_" + std::to_string(i)).c_str())->definirCp1252(palavrasCp[i]);
    Janelas::filho<CampoTexto>(w, ("Text2_" + std::to_string(i)).c_str())->setText(QStringLiteral("fácil %1").arg(i));
  }
}

}  // namespace

TEST(PersonalizadoJanela, CriarRefusesAShortWordThenBuildsTheCrosswordFromTheTypedSet) {
  Janelas j;
  j.menu("Criar &Personalizado");
  auto* w = j.aberta<Personalizado>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Palavras-Rovavevu 4.0 - Personalizar"));
  EXPECT_EQ(w->size(), QSize(597, 440));
  // The window is modal in effect: the main menu bar stays disabled until it closes.
  EXPECT_FALSE(j.janela->menuBar()->isEnabled());
  EXPECT_EQ(w->conjunto(), ConjuntoPersonalizado{});
  EXPECT_FALSE(w->alterado());
  EXPECT_EQ(w->nome(), "Personalizado");
  // Rows coloured cyan, yellow, default.
  EXPECT_EQ(Janelas::filho<CampoTexto>(w, "Text3_3")->palette().color(QPalette::Base), QColor(230, 255, 255));
  EXPECT_EQ(Janelas::filho<CampoTexto>(w, "Text1_4")->palette().color(QPalette::Base), QColor(255, 255, 230));
  EXPECT_TRUE(Janelas::filho<CampoTexto>(w, "Text1_0")->font().bold());

  auto lista = palavras();
  lista[5] = "A";
  preencher(w, lista);
  EXPECT_TRUE(w->alterado());
  // Command1 creates the crossword. Row 5's "A" is refused, focus goes to its field, and custom
  // mode stays off.
  QTest::mouseClick(Janelas::filho<QPushButton>(w, "Command1"), Qt::LeftButton);
  ASSERT_EQ(j.dialogs.messages.size(), 1u);
  EXPECT_EQ(j.dialogs.messages[0].text, "As palavras devem conter no mínimo duas letras !");
  EXPECT_EQ(j.dialogs.messages[0].title, "Palavras");
  EXPECT_EQ(j.dialogs.messages[0].icon, common::Icon::Information);
  EXPECT_EQ(QApplication::focusWidget(), Janelas::filho<CampoTexto>(w, "Text1_5"));
  EXPECT_NE(j.estado().ModoPersonalizado, kTrue);

  // A pasted word with a hyphen, a space and a digit keeps only its letters when left.
  auto* t5 = Janelas::filho<CampoTexto>(w, "Text1_5");
  // Leaving the field normalizes "o-v 1o" to "OVO".
  t5->setText(QStringLiteral("o-v 1o"));
  Janelas::filho<CampoTexto>(w, "Text2_5")->setFocus();
  EXPECT_EQ(t5->text(), QStringLiteral("OVO"));

  // Closing offers to save the changed set: No. Then the crossword uses the 26 rows.
  j.dialogs.answers = {common::Answer::No};
  // The set has changed, so Criar first offers to save it (titled "Atenção"). After No the window
  // closes and the crossword is built.
  QTest::mouseClick(Janelas::filho<QPushButton>(w, "Command1"), Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  ASSERT_EQ(j.dialogs.messages.size(), 2u);
  EXPECT_EQ(j.dialogs.messages[1].title, "Atenção");
  EXPECT_TRUE(j.janela->menuBar()->isEnabled());
  EXPECT_EQ(j.estado().ModoPersonalizado, kTrue);
  ASSERT_EQ(j.estado().CruzadaAtiva, kTrue);
  // A multiset allows repeated words and ignores order, which depends on how the crossword places
  // them. Expected: the 26 words with "A" swapped for "OVO". An empty violacao means the built
  // grid breaks no rule.
  std::multiset<std::string> usadas, esperadas(lista.begin(), lista.begin() + kPalavras);
  esperadas.erase(esperadas.find("A"));
  esperadas.insert("OVO");
  for (int n = 1; n <= kPalavras; ++n) usadas.insert(j.estado().PalavraAcentuada[n]);
  EXPECT_EQ(usadas, esperadas);
  EXPECT_EQ(violacao(j.estado()), "");

  // Opening again shows empty fields.
  j.menu("Criar &Personalizado");
  auto* outra = j.aberta<Personalizado>();
  ASSERT_NE(outra, nullptr);
  EXPECT_EQ(outra->conjunto(), ConjuntoPersonalizado{});
}

TEST(PersonalizadoJanela, SaveReopenInvalidFileAndNovo) {
  Janelas j;
  j.menu("Criar &Personalizado");
  auto* w = j.aberta<Personalizado>();
  ASSERT_NE(w, nullptr);
  preencher(w, palavras());
  const auto conjunto = w->conjunto();

  // Cancelled save: nothing written, still changed.
  j.dialogs.files = {std::nullopt};
  // A nullopt answer stands for a cancelled file dialog: nothing is written and the set stays
  // marked as changed.
  QTest::mouseClick(Janelas::filho<QPushButton>(w, "Command2"), Qt::LeftButton);
  EXPECT_TRUE(w->alterado());
  ASSERT_EQ(j.dialogs.fileDialogs.size(), 1u);
  EXPECT_EQ(j.dialogs.fileDialogs[0].title, "Salvar Palavras-Rovavevu Personalizado");
  EXPECT_EQ(j.dialogs.fileDialogs[0].filter, "Palavras-Rovavevu Personalizado (*.pcp)|*.pcp");
  EXPECT_EQ(j.dialogs.fileDialogs[0].initialPath, "Personalizado");
  EXPECT_TRUE(j.dialogs.fileDialogs[0].overwritePrompt);

  // A name without extension gets ".pcp".
  j.dialogs.files = {j.dir.file("meu")};
  // "meu" gets ".pcp" appended. The file must equal the encoding of the set captured before
  // saving.
  QTest::mouseClick(Janelas::filho<QPushButton>(w, "Command2"), Qt::LeftButton);
  EXPECT_FALSE(w->alterado());
  EXPECT_EQ(w->nome(), j.dir.file("meu.pcp"));
  const auto bytes = common::readFile(j.dir.file("meu.pcp"));
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, codificarPCP(conjunto));

  // "&Novo" answered No keeps everything; Yes empties all fields.
  j.dialogs.answers = {common::Answer::No};
  // Command5 is "&Novo". No leaves all 104 fields; Yes clears them and resets the name and the
  // changed flag.
  QTest::mouseClick(Janelas::filho<QPushButton>(w, "Command5"), Qt::LeftButton);
  EXPECT_EQ(w->conjunto(), conjunto);
  EXPECT_EQ(j.dialogs.messages.back().text, "Todas as palavras serão apagadas !\r\rVocê tem certeza ?");
  EXPECT_EQ(j.dialogs.messages.back().title, "Novo");
  j.dialogs.answers = {common::Answer::Yes};
  QTest::mouseClick(Janelas::filho<QPushButton>(w, "Command5"), Qt::LeftButton);
  EXPECT_EQ(w->conjunto(), ConjuntoPersonalizado{});
  EXPECT_FALSE(w->alterado());
  EXPECT_EQ(w->nome(), "Personalizado");

  // A file that is not a custom set: message, fields untouched.
  std::ofstream(j.dir.file("ruim.pcp"), std::ios::binary) << "Quiro Zembalotte - Palavras-Rovavevu 3.0\r\n";
  j.dialogs.files = {j.dir.file("ruim.pcp")};
  // Command3 opens a file. A header with the wrong version gives a warning naming the path, and
  // the fields stay empty from "&Novo".
  QTest::mouseClick(Janelas::filho<QPushButton>(w, "Command3"), Qt::LeftButton);
  EXPECT_EQ(j.dialogs.messages.back().text, j.dir.file("ruim.pcp") + "\r\rNão é um arquivo válido !");
  EXPECT_EQ(j.dialogs.messages.back().title, "Atenção");
  EXPECT_EQ(j.dialogs.messages.back().icon, common::Icon::Warning);
  EXPECT_EQ(w->conjunto(), ConjuntoPersonalizado{});

  // Reopening the saved set gives back the same 104 fields.
  j.dialogs.files = {j.dir.file("meu.pcp")};
  QTest::mouseClick(Janelas::filho<QPushButton>(w, "Command3"), Qt::LeftButton);
  EXPECT_EQ(w->conjunto(), conjunto);
  EXPECT_FALSE(w->alterado());
  EXPECT_TRUE(j.dialogs.fileDialogs.back().mustExist);
  EXPECT_EQ(j.dialogs.fileDialogs.back().title, "Abrir Palavras-Rovavevu Personalizado");

  // Leaving with no changes asks nothing and gives the main window back.
  const auto mensagens = j.dialogs.messages.size();
  // Command4 leaves. The set was just reopened unchanged, so no message is shown, the menu bar is
  // re-enabled and custom mode stays off.
  QTest::mouseClick(Janelas::filho<QPushButton>(w, "Command4"), Qt::LeftButton);
  EXPECT_EQ(j.dialogs.messages.size(), mensagens);
  EXPECT_TRUE(j.janela->menuBar()->isEnabled());
  EXPECT_NE(j.estado().ModoPersonalizado, kTrue);
}
