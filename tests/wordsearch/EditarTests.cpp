// The word-list editor through its handlers, with the files in a temporary folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "wordsearch/AmbienteJanela.h"
#include "wordsearch/core/Textos.h"
#include "wordsearch/ui/EditarPalavras.h"

using namespace cacapalavras;
using common::Answer;

namespace {

// Fixture for every editor test. The menu has to be triggered before editarPalavras() so that it
// returns the dialog that trigger opened. escolher and digitar put the new text between the
// GotFocus and LostFocus handlers, so the dialog reacts as it does when the user leaves the box.
struct Editor {
  Ambiente a{10};  // Teste.CP with ten words
  EditarPalavras* d = nullptr;
  Editor() {
    a.janela->menuPalavras->trigger();
    d = a.janela->editarPalavras();
  }
  void escolher(const char* nome) {
    d->Combo1_GotFocus();
    d->Combo1->setEditText(QString::fromUtf8(nome));
    d->Combo1_LostFocus();
  }
  void digitar(const char* texto) {
    d->Text1_GotFocus();
    d->Text1->setText(QString::fromUtf8(texto));
    d->Text1_LostFocus();
  }
  // Reads the named list back from the temporary folder and keeps only its words. Tests use it to
  // check what was really written to disk.
  Palavras arquivo(const char* nome) { return lerListaCP(a.dir.file(nome)).palavras; }
};

}  // namespace

// The combo holds one name because the folder holds only Teste.CP, and the lower-case "teste"
// still loads its ten words. Label4 shows the 1-based position over the count: selecting row 2
// gives "3/10".
TEST(TramalexEditar, OpensAListIgnoringCaseAndCountsThePosition) {
  Editor x;
  EXPECT_EQ(x.d->windowTitle(), QStringLiteral("Inserir e Excluir Palavras"));
  EXPECT_EQ(x.d->Combo1->count(), 1);
  x.escolher("teste");
  EXPECT_EQ(x.d->List1->count(), 10);
  EXPECT_TRUE(x.d->Command1->isEnabled());
  x.d->List1->item(2)->setSelected(true);
  EXPECT_EQ(x.d->Label4->text(), QStringLiteral("3/10"));
  EXPECT_EQ(x.d->Text1->text(), x.d->List1->item(2)->text());
  EXPECT_TRUE(x.d->Command2->isEnabled());
  // Focusing the entry box moves the counter to count + 1 = 11, the slot a new word would take,
  // and the remove button turns off because no listed word is being edited.
  x.d->Text1_GotFocus();
  EXPECT_EQ(x.d->Label4->text(), QStringLiteral("11/10"));
  EXPECT_FALSE(x.d->Command2->isEnabled());
}

TEST(TramalexEditar, KeyFilterAndNormalisation) {
  Editor x;
  struct Caso {
    char32_t tecla;
    bool aceita;
    char32_t resultado;
  };
  const Caso casos[] = {{U'c', true, U'C'}, {U'ç', true, U'Ç'}, {U'é', true, U'É'}, {U'Z', true, U'Z'},
                        {U'1', false, 0},   {U' ', false, 0},   {U'ñ', false, 0},   {U'-', false, 0},
                        {U'æ', false, 0},   {U'ø', false, 0},   {8, true, 8},        {13, true, 13}};
  // The handler rewrites the key in place (c becomes C, ç becomes Ç), so a copy goes in and is
  // compared after the call. Backspace (8) and Enter (13) pass through unchanged.
  for (const auto& c : casos) {
    char32_t t = c.tecla;
    EXPECT_EQ(x.d->Text1_KeyPress(t), c.aceita) << int(c.tecla);
    if (c.aceita) {
      EXPECT_EQ(t, c.resultado) << int(c.tecla);
    }
  }
  // The table holds six refused keys (1, space, ñ, -, æ, ø), and each beeps once.
  EXPECT_EQ(x.a.dialogs.beeps, 6);
  x.escolher("Teste");
  // Only accepted letters survive, upper-cased: "  ca-sa 1ñ " keeps c, a, s, a and gives "CASA".
  x.digitar("  ca-sa 1ñ ");
  EXPECT_EQ(x.d->Text1->text(), QStringLiteral("CASA"));
  // Already in the list: shown selected, and "&Salvar" only beeps.
  EXPECT_GE(x.d->List1->currentRow(), 0);
  EXPECT_TRUE(x.d->List1->item(x.d->List1->currentRow())->isSelected());
  // The word is already in the list, so the beep count goes from 6 to 7 and the list is not marked
  // as changed.
  x.d->Command1->click();
  EXPECT_EQ(x.a.dialogs.beeps, 7);
  EXPECT_FALSE(common::isTrue(x.d->ListaAlterada));
}

TEST(TramalexEditar, NewListIsCreatedOnlyWithWordsAndSavedSorted) {
  Editor x;
  x.escolher("Nova");
  EXPECT_TRUE(x.d->Command1->isEnabled());
  EXPECT_EQ(x.d->List1->count(), 0);
  // A one-letter word is refused with a beep and is not added, so the three loop words are the
  // only entries.
  x.digitar("a");
  x.d->Command1->click();  // one letter: beep
  EXPECT_EQ(x.a.dialogs.beeps, 1);
  for (const char* p : {"zebra", "água", "agora"}) {
    x.digitar(p);
    x.d->Command1->click();
  }
  // The list stays sorted as words go in: AGORA before ÁGUA, ZEBRA last. The counter reads "4/3",
  // the next free slot over three words.
  EXPECT_EQ(x.d->List1->item(0)->text(), QStringLiteral("AGORA"));
  EXPECT_EQ(x.d->List1->item(1)->text(), QString::fromUtf8("ÁGUA"));
  EXPECT_EQ(x.d->Label4->text(), QStringLiteral("4/3"));
  // Closing asks once whether to save. No answer is scripted here, and the file is still written,
  // as the next checks show.
  x.d->close();
  ASSERT_EQ(x.a.dialogs.messages.size(), 1u);
  EXPECT_EQ(x.a.dialogs.messages[0].title, "Salvar Arquivo");
  EXPECT_EQ(x.a.dialogs.messages[0].text, "'" + x.a.dir.file("Nova.CP") + "'\r\rVocê deseja salvar as alterações ?");
  // The file holds the words sorted and in CP1252, so the accented word is converted before the
  // comparison.
  const Palavras esperado = {"AGORA", common::utf8ToCp1252("ÁGUA"), "ZEBRA"};
  EXPECT_EQ(x.arquivo("Nova.CP"), esperado);
  // The signature closes the file.
  const auto dados = common::readFile(x.a.dir.file("Nova.CP"));
  EXPECT_EQ(dados->substr(dados->size() - 59), common::utf8ToCp1252(textos::kAssinaturaCP));
}

// The only word is added and then removed, which leaves a new list that is changed but empty.
// Closing then warns that an empty file can't be created, and no file is made.
TEST(TramalexEditar, EmptyNewListIsNeverWritten) {
  Editor x;
  x.escolher("Vazia");
  x.digitar("casa");
  x.d->Command1->click();
  x.d->List1->item(0)->setSelected(true);
  x.d->Command2->click();
  EXPECT_FALSE(x.d->Command2->isEnabled());
  x.d->close();
  EXPECT_EQ(x.a.dialogs.messages.back().text, "'" + x.a.dir.file("Vazia.CP") + "'\r\rÉ impossível criar um arquivo vazio !");
  EXPECT_FALSE(std::filesystem::exists(x.a.dir.file("Vazia.CP")));
}

// Removing the last row: first the answer is No, then no answer is scripted and the word goes.
TEST(TramalexEditar, RemovalSelectsTheNextAndRefusedRemovalStillAsks) {
  Editor x;
  x.escolher("Teste");
  const QString ultima = x.d->List1->item(9)->text();
  const QString penultima = x.d->List1->item(8)->text();
  x.d->List1->item(9)->setSelected(true);
  x.a.dialogs.answers = {Answer::No};
  x.d->Command2->click();
  EXPECT_EQ(x.d->List1->count(), 10);
  EXPECT_EQ(x.a.dialogs.messages[0].title, "Excluir Palavra");
  EXPECT_EQ(x.a.dialogs.messages[0].text, "'" + ultima.toStdString() + "'\r\rConfirma a exclusão ?");
  // The refused removal still marks the list as changed, as this check requires.
  EXPECT_TRUE(common::isTrue(x.d->ListaAlterada));
  x.d->Command2->click();
  // After row 9 goes, the selection moves to the word that was row 8, and the counter reads 9/9.
  EXPECT_EQ(x.d->List1->count(), 9);
  EXPECT_EQ(x.d->Text1->text(), penultima);
  EXPECT_EQ(x.d->Label4->text(), QStringLiteral("9/9"));
  // Leaving the list with No keeps the file as it was.
  const auto antes = common::readFile(x.a.dir.file("Teste.CP"));
  x.a.dialogs.answers = {Answer::No};
  // Leaving for the name box asks whether to save. With No, the file keeps its exact bytes and the
  // editor clears both the list and the counter.
  x.d->Combo1_GotFocus();
  EXPECT_EQ(x.a.dialogs.messages.back().title, "Salvar Arquivo");
  EXPECT_EQ(common::readFile(x.a.dir.file("Teste.CP")), antes);
  EXPECT_EQ(x.d->List1->count(), 0);
  EXPECT_TRUE(x.d->Label4->text().isEmpty());
}

// Each round empties a one-word list and answers Yes to saving. The "Arquivo Vazio" warning then
// gets Ok, which deletes the file, or Cancel, which keeps it.
TEST(TramalexEditar, EmptiedListIsDeletedAfterOkAndKeptAfterCancel) {
  for (Answer resposta : {Answer::Ok, Answer::Cancel}) {
    Editor x;
    common::writeFileAtomic(x.a.dir.file("Uma.CP"), codificarListaCP({"CASA"}));
    // Uma.CP is written after the editor opened, so the combo has to be reloaded before "uma" can
    // be chosen. The lower-case name also exercises the case-insensitive match.
    x.d->CarregarCombo1();
    x.escolher("uma");
    x.d->List1->item(0)->setSelected(true);
    x.d->Command2->click();
    x.a.dialogs.answers = {Answer::Yes, resposta};
    x.d->close();
    EXPECT_EQ(x.a.dialogs.messages.back().title, "Arquivo Vazio");
    EXPECT_EQ(x.a.dialogs.messages.back().text, "'" + x.a.dir.file("Uma.CP") + "'\r\rO arquivo vazio será excluido !");
    EXPECT_EQ(std::filesystem::exists(x.a.dir.file("Uma.CP")), resposta == Answer::Cancel);
  }
}

// Each case writes raw bytes as a list file. Loading it must show the program's error box naming
// the list, and the window must close.
TEST(TramalexEditar, InvalidFilesCloseTheWindow) {
  const std::pair<const char*, std::string> casos[] = {
      {"Grande", std::string("\x81\x3E", 2)},  // count 16001
      {"Negativa", std::string("\xFF\xFF", 2)},
      {"Curta", std::string("\x02\x00\x04\x00" "CASA", 8)},
  };
  for (const auto& [nome, dados] : casos) {
    Editor x;
    common::writeFileAtomic(x.a.dir.file(std::string(nome) + ".CP"), dados);
    x.d->CarregarCombo1();
    // Closing may destroy the dialog. A QPointer becomes null in that case, where a raw pointer
    // would dangle.
    QPointer<EditarPalavras> d = x.d;
    x.escolher(nome);
    ASSERT_FALSE(x.a.dialogs.messages.empty()) << nome;
    EXPECT_EQ(x.a.dialogs.messages[0].text, "'" + std::string(nome) + "'\r\rArquivo inválido !");
    EXPECT_EQ(x.a.dialogs.messages[0].title, "Caça-Palavras 2.0");
    EXPECT_EQ(x.a.dialogs.messages[0].icon, common::Icon::Error);
    // The check passes whether the dialog was deleted or only hidden.
    EXPECT_FALSE(d && d->isVisible()) << nome;
  }
}

// A parent step, a slash, a bare ".." and a drive-style name are each refused. The save button
// stays off and one message is shown per name, four in all.
TEST(TramalexEditar, NamesOutsideTheFolderAreRefused) {
  Editor x;
  for (const char* nome : {"../fora", "a/b", "..", "C:x"}) {
    x.escolher(nome);
    EXPECT_FALSE(x.d->Command1->isEnabled()) << nome;
  }
  EXPECT_EQ(x.a.dialogs.messages.size(), 4u);
  // The validity check is also called directly: a backslash is refused and an accented name is
  // accepted.
  EXPECT_FALSE(nomeListaValido("a\\b"));
  EXPECT_TRUE(nomeListaValido("Países"));
}

TEST(TramalexEditar, FailedSaveKeepsTheEditsOpenAndTellsWhy) {
  // estragar makes the next write fail, consertar lets writes succeed again, and motivo is the
  // reason the failure message must give.
  struct Caso {
    const char* nome;
    std::function<void(Editor&)> estragar, consertar;
    const char* motivo;
  };
  const std::string teste = "Teste.CP";
  const Caso casos[] = {
      {"disco cheio", [](Editor&) { common::simulateWriteFailure(ENOSPC); },
       [](Editor&) { common::simulateWriteFailure(0); },
       "Não há espaço suficiente no disco. Libere espaço e tente novamente."},
      // The mode is read by the writer itself, so this holds for root too.
      {"somente leitura", [&](Editor& x) { ::chmod(x.a.dir.file(teste).c_str(), 0444); },
       [&](Editor& x) { ::chmod(x.a.dir.file(teste).c_str(), 0644); },
       "O arquivo está protegido contra gravação (somente leitura)."},
  };
  for (const auto& c : casos) {
    Editor x;
    x.escolher("Teste");
    x.digitar("nova");
    // NOVA is added, which makes 11 words and leaves unsaved changes. antes keeps the file's bytes
    // so the checks can prove a failed save left them untouched.
    x.d->Command1->click();
    const auto antes = common::readFile(x.a.dir.file(teste));
    c.estragar(x);
    QPointer<EditarPalavras> d = x.d;

    // Leaving the list: the save fails, and the list stays open and changed.
    d->Combo1_GotFocus();
    // Two messages: the save question, then the failure.
    ASSERT_EQ(x.a.dialogs.messages.size(), 2u) << c.nome;
    const auto& falha = x.a.dialogs.messages.back();
    EXPECT_EQ(falha.text, "'" + x.a.dir.file(teste) + "'\r\rNão foi possível gravar o arquivo.\r\r" + c.motivo);
    EXPECT_EQ(falha.title, "Salvar");
    EXPECT_EQ(falha.icon, common::Icon::Error);
    EXPECT_TRUE(d && d->isVisible()) << c.nome;
    EXPECT_TRUE(common::isTrue(d->ListaAlterada)) << c.nome;
    EXPECT_EQ(d->List1->count(), 11) << c.nome;
    // Another name typed meanwhile does not replace the unsaved list.
    d->Combo1->setEditText(QStringLiteral("Outra"));
    d->Combo1_LostFocus();
    EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("Teste")) << c.nome;
    EXPECT_EQ(d->List1->count(), 11) << c.nome;

    // Closing the window, or the whole program, is refused while the words are unsaved.
    EXPECT_FALSE(d->close()) << c.nome;
    EXPECT_FALSE(x.a.janela->close()) << c.nome;
    EXPECT_TRUE(d && d->isVisible()) << c.nome;
    EXPECT_EQ(common::readFile(x.a.dir.file(teste)), antes) << c.nome;

    // With room made, the next try saves the list.
    c.consertar(x);
    EXPECT_TRUE(d->close()) << c.nome;
    const auto salvas = x.arquivo("Teste.CP");
    EXPECT_EQ(salvas.size(), 11u) << c.nome;
    EXPECT_NE(std::find(salvas.begin(), salvas.end(), "NOVA"), salvas.end()) << c.nome;
  }
}

// The first save fails and the failure is then cleared. Answering No on the next list change drops
// the added word, so Teste reloads from disk with its ten words and is no longer marked changed.
TEST(TramalexEditar, DroppedChangesAfterAFailedSaveLetTheListGo) {
  Editor x;
  x.escolher("Teste");
  x.digitar("nova");
  x.d->Command1->click();
  common::simulateWriteFailure(ENOSPC);
  x.d->Combo1_GotFocus();
  common::simulateWriteFailure(0);
  x.d->Combo1_LostFocus();
  // Back in the name box, answering No drops the words and moves on as usual.
  x.a.dialogs.answers = {Answer::No};
  x.escolher("Teste");
  EXPECT_EQ(x.d->List1->count(), 10);
  EXPECT_FALSE(common::isTrue(x.d->ListaAlterada));
}
