/*
 * Exercises the crossword game's file handling end to end: saving and reopening .qzc games,
 * older-version and damaged files, failed writes, the save-before-discard prompt, the recent-files
 * list, the settings file and start-up. Each test drives a Fixture whose fake dialogs hand out
 * queued file names and answers and record every message shown. A controllable clock, a temporary
 * folder and a switch that makes writes fail take the place of real time and real disk errors.
 * JogoSalvo builds a modified game and saves it, and most tests then reopen or rewrite that file
 * from a second Fixture, as a fresh program run would. Results are checked through both the game
 * state and the bytes read back from disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "JogoFixture.h"
#include "common/Files.h"
#include "common/Recentes.h"
#include "crossword/core/ArquivoQZC.h"
#include "crossword/core/Regras.h"
#include "crossword/core/Textos.h"

using namespace rovavevu;
using namespace testing_support;
using namespace teste;

namespace {

// A game with a solved word, a help letter and the second clue page, saved to disk.
struct JogoSalvo : Fixture {
  // Path of the saved game inside the fixture's temporary folder; tests reopen, rewrite or
  // truncate it.
  std::string caminho;
  JogoSalvo() {
    novaCruzada();
    resolver(2);
    // Marked as already warned before asking for help; the help grid that results is what the
    // reopened game must match.
    jogo.estado.SocorroAvisado = kTrue;
    jogo.Socorro();
    jogo.escolherDificuldade(1);
    jogo.virarPagina();
    caminho = dir.file("jogo.qzc");
    // The new game has no file name yet, so comandoSalvar opens the save dialog, which takes this
    // queued path.
    dialogs.files.push_back(caminho);
    // Start moved 300 seconds back, so the saved game carries 300 seconds of play whatever the
    // clock reads.
    jogo.estado.InicioJogo = clock.now() - 300.0f;  // five minutes played
    jogo.comandoSalvar();
  }
};

}  // namespace

// Captures the rendered board, clue notebook, clue lines and state right after saving, then
// reopens in a second Fixture; every picture, line and flag must come back the same.
TEST(Arquivos, SavedGameReopensPixelForPixelAndTheClockGoesOn) {
  JogoSalvo f;
  Estado& e = f.jogo.estado;
  ASSERT_TRUE(common::readFile(f.caminho));
  EXPECT_EQ(e.Alterado, kFalse);
  EXPECT_EQ(f.janela.titulo, "Palavras-Rovavevu 4.0 [" + f.caminho + "]");
  EXPECT_EQ(f.dialogs.fileDialogs[0].title, "Salvar Palavras-Rovavevu 4.0");
  EXPECT_EQ(f.dialogs.fileDialogs[0].filter, "QZ Palavras-Rovavevu 4.0 (*.qzc)|*.qzc");
  const QImage tabuleiro = f.jogo.tabuleiro.picture1;
  const QImage caderno = f.jogo.tabuleiro.picture2;
  const auto linhas = f.jogo.tabuleiro.label1;
  const Estado salvo = e;

  // A day later, in a fresh program.
  Fixture outra;
  outra.banco(palavras());
  // The clock is 1000 seconds past the first run, yet the check below expects now minus InicioJogo
  // to be 300 again, so the gap between runs is not counted as play.
  outra.clock.set(f.clock.now() + 1000.0f);
  outra.dialogs.files.push_back(f.caminho);
  outra.jogo.comandoAbrir();
  const Estado& r = outra.jogo.estado;
  EXPECT_TRUE(outra.dialogs.messages.empty());
  EXPECT_EQ(outra.dialogs.fileDialogs[0].title, "Abrir Palavras-Rovavevu 4.0");
  EXPECT_EQ(outra.jogo.tabuleiro.picture1, tabuleiro);
  EXPECT_EQ(outra.jogo.tabuleiro.picture2, caderno);
  // Each of the kLinhasDicas clue lines is compared by its text and its strike-through flag.
  for (int k = 0; k < kLinhasDicas; ++k) {
    EXPECT_EQ(outra.jogo.tabuleiro.label1[k].texto, linhas[k].texto);
    EXPECT_EQ(outra.jogo.tabuleiro.label1[k].riscado, linhas[k].riscado);
  }
  EXPECT_EQ(r.GradeSocorro, salvo.GradeSocorro);
  EXPECT_EQ(r.Dificuldade, 1);
  EXPECT_FALSE(outra.jogo.tabuleiro.opcaoHabilitada[2]);
  EXPECT_NEAR(outra.clock.now() - r.InicioJogo, 300.0f, 0.01f);
  EXPECT_EQ(r.Alterado, kFalse);
  EXPECT_FALSE(outra.jogo.tabuleiro.image2[2].habilitado);
  EXPECT_TRUE(outra.jogo.tabuleiro.image2[3].habilitado);
  // Opening puts the file at the head of the recent list and in the window caption.
  EXPECT_EQ(r.Recentes[0], f.caminho);
  EXPECT_EQ(outra.janela.titulo, "Palavras-Rovavevu 4.0 [" + f.caminho + "]");
}

// Bytes 41 to 43 of the saved file are overwritten with "3.0", and the loader then treats it as an
// older format: it opens with a warning, comes back without the help grid, and the next save
// writes the current V40 format.
TEST(Arquivos, OldVersionOpensWithWarningAndIsSavedAsCurrent) {
  JogoSalvo f;
  std::string dados = *common::readFile(f.caminho);
  dados.replace(4 + 37, 3, "3.0");
  ASSERT_TRUE(common::writeFileAtomic(f.caminho, dados));
  Fixture outra;
  outra.dialogs.files.push_back(f.caminho);
  outra.jogo.comandoAbrir();
  ASSERT_EQ(outra.dialogs.messages.size(), 1u);
  EXPECT_EQ(outra.dialogs.messages[0].text,
            "Este arquivo foi salvo por uma versão anterior do Palavras-Rovavevu !\r\rClique em 'Salvar' para "
            "converte-lo para a versão atual.");
  EXPECT_EQ(outra.dialogs.messages[0].icon, common::Icon::Warning);
  // Help letters are not restored from the older file, so the grid equals the empty default.
  EXPECT_EQ(outra.jogo.estado.GradeSocorro, GradeTabuleiro{});
  EXPECT_EQ(outra.jogo.estado.CruzadaAtiva, kTrue);
  outra.jogo.comandoSalvar();
  EXPECT_EQ(versaoQZC(*common::readFile(f.caminho)), VersaoQZC::V40);
}

// Three bad inputs, each opened in its own fresh Fixture: plain text, the good file cut in half,
// and a name that was never written.
TEST(Arquivos, InvalidDamagedAndMissingFiles) {
  JogoSalvo f;
  const std::string bom = *common::readFile(f.caminho);
  {
    Fixture outra;
    // Text without a game in it is reported as invalid with an information icon, yet the name
    // still enters the recent list.
    common::writeFileAtomic(f.dir.file("texto.qzc"), "isto não é um jogo salvo, apenas texto comum e corrido");
    outra.dialogs.files.push_back(f.dir.file("texto.qzc"));
    outra.jogo.comandoAbrir();
    ASSERT_EQ(outra.dialogs.messages.size(), 1u);
    EXPECT_EQ(outra.dialogs.messages[0].text, f.dir.file("texto.qzc") + "\r\rArquivo inválido !");
    EXPECT_EQ(outra.dialogs.messages[0].icon, common::Icon::Information);
    EXPECT_EQ(outra.jogo.estado.CruzadaAtiva, kFalse);
    EXPECT_EQ(outra.jogo.estado.Recentes[0], f.dir.file("texto.qzc"));  // still enters the list
  }
  {
    Fixture outra;
    // Half of a good file gives the error-icon "damaged" message; the game drops the file name and
    // the caption goes back to the program's own title.
    common::writeFileAtomic(f.dir.file("cortado.qzc"), bom.substr(0, bom.size() / 2));
    outra.dialogs.files.push_back(f.dir.file("cortado.qzc"));
    outra.jogo.comandoAbrir();
    ASSERT_EQ(outra.dialogs.messages.size(), 1u);
    EXPECT_EQ(outra.dialogs.messages[0].text,
              "Ocorreu um erro inesperado !\r\rProvavelmente o arquivo está danificado.\r\rSe o problema "
              "persistir, reinstale o aplicativo.");
    EXPECT_EQ(outra.dialogs.messages[0].icon, common::Icon::Error);
    EXPECT_EQ(outra.jogo.estado.ArquivoAtual, "");
    EXPECT_EQ(outra.janela.titulo, "Quiro Zembalotte - Palavras-Rovavevu 4.0");
    EXPECT_EQ(outra.jogo.estado.CruzadaAtiva, kFalse);
  }
  {
    Fixture outra;
    // Nothing exists at this path: no message appears and no crossword starts, but the caption
    // still carries the name.
    outra.dialogs.files.push_back(f.dir.file("sumiu.qzc"));
    outra.jogo.comandoAbrir();
    EXPECT_TRUE(outra.dialogs.messages.empty());
    EXPECT_EQ(outra.janela.titulo, "Palavras-Rovavevu 4.0 [" + f.dir.file("sumiu.qzc") + "]");
    EXPECT_EQ(outra.jogo.estado.CruzadaAtiva, kFalse);
  }
}

// Saving into a folder that does not exist brings a warning titled "adverte", the game stays
// modified, and the earlier file on disk keeps its bytes.
TEST(Arquivos, FailedSaveKeepsTheOldFileAndTheGameModified) {
  JogoSalvo f;
  const std::string antes = *common::readFile(f.caminho);
  f.resolver(3);
  ASSERT_EQ(f.jogo.estado.Alterado, kTrue);
  // Only ArquivoAtual is redirected and no name is queued, so the save goes straight to this
  // unreachable path.
  f.jogo.estado.ArquivoAtual = f.dir.file("sem/pasta/jogo.qzc");
  f.jogo.comandoSalvar();
  EXPECT_EQ(f.dialogs.messages.back().title, "Quiro Zembalotte adverte");
  EXPECT_EQ(f.jogo.estado.Alterado, kTrue);
  EXPECT_EQ(*common::readFile(f.caminho), antes);
}

// Writes are made to fail with ENOSPC around a single command and switched back off at once with
// 0, so the checks that follow and the later fixtures use a working disk.
TEST(Arquivos, FailedSaveUnderANewNameChangesNeitherCaptionNorRecentList) {
  JogoSalvo f;
  const std::string recentes = *common::readFile(f.dir.file("Recentes.Dat"));
  const auto titulo = f.janela.titulo;
  const auto lista = f.jogo.estado.Recentes;
  // "Salvar como" onto a full disk: the game stays under its old name.
  f.resolver(3);
  f.dialogs.files.push_back(f.dir.file("outro.qzc"));
  common::simulateWriteFailure(ENOSPC);
  f.jogo.comandoSalvarComo();
  common::simulateWriteFailure(0);
  // ENOSPC turns into the "no space on disk" sentence, placed after the quoted target path.
  EXPECT_EQ(f.dialogs.messages.back().text, "'" + f.dir.file("outro.qzc") +
                                                "'\r\rNão foi possível gravar o arquivo.\r\rNão há espaço suficiente no "
                                                "disco. Libere espaço e tente novamente.");
  EXPECT_EQ(f.dialogs.messages.back().title, "Quiro Zembalotte adverte");
  EXPECT_EQ(f.janela.titulo, titulo);
  EXPECT_EQ(f.jogo.estado.ArquivoAtual, f.caminho);
  EXPECT_EQ(f.jogo.estado.Recentes, lista);
  EXPECT_EQ(*common::readFile(f.dir.file("Recentes.Dat")), recentes);
  EXPECT_EQ(f.jogo.estado.Alterado, kTrue);
  // Caption, current file, recent list in memory and on disk all keep their earlier values, and no
  // partial outro.qzc is left behind.
  EXPECT_FALSE(std::filesystem::exists(f.dir.file("outro.qzc")));

  // The first save of a new game: the caption stays the program's, and no name is kept.
  Fixture g;
  g.novaCruzada();
  g.dialogs.files.push_back(g.dir.file("novo.qzc"));
  common::simulateWriteFailure(ENOSPC);
  g.jogo.comandoSalvar();
  common::simulateWriteFailure(0);
  EXPECT_EQ(g.janela.titulo, textos::kTituloPrincipal);
  EXPECT_EQ(g.jogo.estado.ArquivoAtual, "");
  EXPECT_EQ(g.jogo.estado.Recentes, common::ListaRecentes{});
  // Once there is room, saving asks for the name again and then names the game.
  g.dialogs.files.push_back(g.dir.file("novo.qzc"));
  g.jogo.comandoSalvar();
  EXPECT_EQ(g.janela.titulo, "Palavras-Rovavevu 4.0 [" + g.dir.file("novo.qzc") + "]");
  EXPECT_EQ(g.jogo.estado.Recentes[0], g.dir.file("novo.qzc"));
  EXPECT_TRUE(common::readFile(g.dir.file("novo.qzc")));
}

// Commands that would discard a modified game ask first; the test walks through Cancel, Yes with a
// cancelled save dialog, Yes with a typed name, and the unmodified case.
TEST(Arquivos, SavePromptGuardsCommandsThatDiscardAGame) {
  Fixture f;
  f.novaCruzada();
  f.resolver(1);
  // Cancel abandons, and so does Yes when the save dialog is cancelled.
  f.dialogs.answers = {common::Answer::Cancel};
  f.jogo.comandoNovo();
  EXPECT_EQ(f.dialogs.messages.back().text, "Você deseja salvar as alterações ?");
  EXPECT_EQ(f.dialogs.messages.back().title, "Novo");
  EXPECT_EQ(f.jogo.estado.Resolvida[1], kTrue);
  f.dialogs.answers = {common::Answer::Yes};
  // Yes with no queued file name means the save dialog is cancelled, so perguntarSalvar returns
  // false and the caller must not go on.
  EXPECT_FALSE(f.jogo.perguntarSalvar(textos::kTituloSair));
  EXPECT_EQ(f.dialogs.messages.back().title, "Sair do Palavras-Rovavevu 4.0");
  // A name typed without an extension gets ".qzc" and the save goes on.
  f.dialogs.answers = {common::Answer::Yes};
  // Typed without an extension; the file is written as semextensao.qzc.
  f.dialogs.files.push_back(f.dir.file("semextensao"));
  EXPECT_TRUE(f.jogo.perguntarSalvar(textos::kTituloSalvarAlteracoes));
  EXPECT_TRUE(common::readFile(f.dir.file("semextensao.qzc")));
  // Nothing to save: no question.
  const auto perguntas = f.dialogs.messages.size();
  // The successful save above cleared the modified flag, so this returns true without adding a
  // message.
  EXPECT_TRUE(f.jogo.perguntarSalvar(textos::kTituloNovo));
  EXPECT_EQ(f.dialogs.messages.size(), perguntas);
}

// The list keeps four names, newest first, and matches names without regard to case. Six saves
// trace as: a; b,a; A.QZC replaces a giving A.QZC,b; c,A.QZC,b; d,c,A.QZC,b; then e pushes b out,
// leaving e,d,c,A.QZC.
TEST(Recentes, ListFollowsOpensAndSaves) {
  Fixture f;
  f.jogo.ArquivosRecentes();
  // An empty list is written as two CRLF pairs.
  EXPECT_EQ(*common::readFile(f.dir.file("Recentes.Dat")), "\r\n\r\n");
  for (const char* nome : {"a.qzc", "b.qzc", "A.QZC", "c.qzc", "d.qzc", "e.qzc"}) {
    f.jogo.estado.ArquivoAtual = f.dir.file(nome);
    f.jogo.GravarRecentes();
  }
  const auto& r = f.jogo.estado.Recentes;
  EXPECT_EQ(r[0], f.dir.file("e.qzc"));
  EXPECT_EQ(r[3], f.dir.file("A.QZC"));  // the same file twice keeps one entry; b was pushed out
  // A vanished file: message, list unchanged.
  const auto antes = r;
  // Index 1 picks the newest entry, e.qzc, which was never created, so the open fails with a
  // message and the list is left alone.
  f.jogo.abrirRecente(1);
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].text, "'" + f.dir.file("e.qzc") + "'\r\rNão foi possível localizar o arquivo solicitado !");
  EXPECT_EQ(f.dialogs.messages[0].title, "Abrir");
  EXPECT_EQ(f.jogo.estado.Recentes, antes);
  // Clearing the shortcuts empties both the list in memory and the file.
  f.jogo.excluirAtalhos();
  EXPECT_EQ(f.jogo.estado.Recentes, common::ListaRecentes{});
  EXPECT_EQ(*common::readFile(f.dir.file("Recentes.Dat")), "\r\n\r\n");
}

// Recentes.Dat is made read-only before a "Salvar como": the game file is still written and named
// in the caption, and the single error message names only the list file.
TEST(Recentes, FailedWriteKeepsTheListAndNamesOnlyTheList) {
  JogoSalvo f;
  const std::string arquivo = f.dir.file("Recentes.Dat");
  const std::string recentes = *common::readFile(arquivo);
  const auto lista = f.jogo.estado.Recentes;
  ::chmod(arquivo.c_str(), 0444);
  f.dialogs.messages.clear();
  f.dialogs.files.push_back(f.dir.file("outro.qzc"));
  f.jogo.comandoSalvarComo();
  // The game was saved; only the list could not be rewritten, and it is kept as it was.
  EXPECT_TRUE(common::readFile(f.dir.file("outro.qzc")));
  EXPECT_EQ(f.janela.titulo, "Palavras-Rovavevu 4.0 [" + f.dir.file("outro.qzc") + "]");
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].text,
            "'" + arquivo +
                "'\r\rNão foi possível atualizar a lista de arquivos recentes; a lista anterior foi mantida.\r\r"
                "O arquivo está protegido contra gravação (somente leitura).");
  EXPECT_EQ(f.dialogs.messages[0].icon, common::Icon::Error);
  EXPECT_EQ(*common::readFile(arquivo), recentes);
  EXPECT_EQ(f.jogo.estado.Recentes, lista);
}

// The list file is read back with lerRecentes as well as checked in memory, so a name holding a
// newline is kept out of both while the game itself is still saved under it.
TEST(Recentes, PathWithALineBreakStaysOut) {
  JogoSalvo f;
  const auto lista = f.jogo.estado.Recentes;
  f.dialogs.files.push_back(f.dir.file("um\ndois.qzc"));
  f.jogo.comandoSalvarComo();
  EXPECT_TRUE(common::readFile(f.dir.file("um\ndois.qzc")));
  EXPECT_EQ(f.jogo.estado.Recentes, lista);
  EXPECT_EQ(common::lerRecentes(f.dir.file("Recentes.Dat")), lista);
}

// Two failing writes in one session, one at start-up and one at exit, give just one message.
TEST(Configuracao, FailedWriteIsToldOnce) {
  // First run onto a full disk: the file cannot be created, and at exit it fails again.
  Fixture f;
  common::simulateWriteFailure(ENOSPC);
  // No settings file exists yet, so reading tries to create one, which fails under the full disk.
  f.jogo.LerArquivoConfiguracao(true);
  f.jogo.SalvarArquivoConfiguracao();
  common::simulateWriteFailure(0);
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].text, "'" + f.dir.file("Rovavevu.CFG") +
                                            "'\r\rNão foi possível gravar o arquivo.\r\rNão há espaço suficiente no "
                                            "disco. Libere espaço e tente novamente.");
  EXPECT_EQ(f.dialogs.messages[0].icon, common::Icon::Error);

  // A settings file made read-only: the session's settings cannot be kept, and the player hears of it.
  Fixture g;
  g.jogo.LerArquivoConfiguracao(true);
  const auto antes = common::readFile(g.dir.file("Rovavevu.CFG"));
  ::chmod(g.dir.file("Rovavevu.CFG").c_str(), 0444);
  // A changed setting to save; the read-only file must keep its earlier bytes and the message must
  // mention read-only.
  g.jogo.estado.ComSom = kFalse;
  g.jogo.SalvarArquivoConfiguracao();
  ASSERT_EQ(g.dialogs.messages.size(), 1u);
  EXPECT_NE(g.dialogs.messages[0].text.find("somente leitura"), std::string::npos);
  EXPECT_EQ(common::readFile(g.dir.file("Rovavevu.CFG")), antes);
}

// Covers the first-run file, parsing of each of the six lines and writing at exit.
TEST(Configuracao, DefaultsAndReadingRules) {
  Fixture f;
  f.jogo.LerArquivoConfiguracao(true);
  EXPECT_EQ(f.jogo.estado.PrimeiraExecucao, kTrue);
  // Six CRLF lines in order: background colour, letter colour, sound, music, music folder and the
  // Sorteio flag, with the fixture folder as the default music folder.
  EXPECT_EQ(*common::readFile(f.dir.file("Rovavevu.CFG")),
            "13172735\r\n12\r\nCom Som\r\nCom Musica\r\n" + f.dir.path() + "\r\nCom Sorteio\r\n");
  // The first argument of configuracaoPadrao changes the default background: false gives 65535
  // here, against 13172735 for true.
  EXPECT_EQ(configuracaoPadrao(false, "/x").CorFundo, 65535u);

  const Configuracao padrao = configuracaoPadrao(true, "/p");
  // Each case pairs a file text with the values expected after parsing it.
  struct Caso {
    const char* texto;
    common::Rgb cor;
    int letra;
    bool som, musica, sorteio;
    const char* pasta;
  } casos[] = {
      {"255\r\n9\r\nCom Som\r\nSem Musica\r\n/m\r\nCom Sorteio\r\n", 255, 9, true, false, true, "/m"},
      {"1x\r\n 14abc\r\ncom som\r\nCom Musica\r\n/m\r\nSem Sorteio\r\n", 1, 14, false, true, false, "/m"},
      {"", 13172735, 12, true, true, true, "/p"},                 // empty: defaults
      {"42\r\n", 42, 12, true, true, true, "/p"},                  // short: the rest by default
      {"-1\r\n300\r\n", 0xFFFFFF, 12, true, true, true, "/p"},     // out of range values
  };
  // Numbers come from their leading digits ("1x" gives 1, " 14abc" gives 14), words must match
  // exactly ("com som" reads as no sound), missing lines take the defaults, a background of -1
  // becomes 0xFFFFFF and a letter colour of 300 falls back to 12.
  for (const auto& c : casos) {
    const Configuracao r = lerConfiguracao(c.texto, padrao);
    EXPECT_EQ(r.CorFundo, c.cor) << c.texto;
    EXPECT_EQ(r.CorLetra, c.letra) << c.texto;
    EXPECT_EQ(common::isTrue(r.ComSom), c.som) << c.texto;
    EXPECT_EQ(common::isTrue(r.ComMusica), c.musica) << c.texto;
    EXPECT_EQ(common::isTrue(r.ComSorteio), c.sorteio) << c.texto;
    EXPECT_EQ(r.PastaMusicas, c.pasta) << c.texto;
  }
  // Written at exit with the current values.
  f.jogo.estado.ComSom = kFalse;
  f.jogo.estado.CorLetra = 10;
  f.jogo.SalvarArquivoConfiguracao();
  f.jogo.LerArquivoConfiguracao(true);
  EXPECT_EQ(f.jogo.estado.PrimeiraExecucao, kFalse);
  EXPECT_EQ(f.jogo.estado.ComSom, kFalse);
  EXPECT_EQ(f.jogo.estado.CorLetra, 10);
}

// Start-up sets difficulty 2, picks a button sound written as B plus two characters for a number
// from 1 to 14, plays the entry sound once and creates the three data files.
TEST(Inicio, StartUpReadsFilesAndGreets) {
  Fixture f;
  f.jogo.iniciar(true);
  const Estado& e = f.jogo.estado;
  EXPECT_EQ(e.Dificuldade, 2);
  EXPECT_EQ(e.SomBotao.size(), 3u);
  EXPECT_EQ(e.SomBotao[0], 'B');
  const int k = std::stoi(e.SomBotao.substr(1));
  EXPECT_GE(k, 1);
  EXPECT_LE(k, 14);
  EXPECT_EQ(f.sound.played, std::vector<std::string>{"OUTROS/ENTRADA"});
  EXPECT_TRUE(common::readFile(f.dir.file("Recordes.Dat")));
  EXPECT_TRUE(common::readFile(f.dir.file("Recentes.Dat")));
  EXPECT_TRUE(common::readFile(f.dir.file("Rovavevu.CFG")));
  // RecordeTempo[3] starts at 60 when no records file existed before.
  EXPECT_EQ(e.RecordeTempo[3], 60);
}

// With separate folders the settings file goes to config, records, recent list and word database
// live in data, and the installed folder is left untouched.
TEST(Inicio, SettingsGoToTheConfigFolderAndTheOtherFilesToTheDataFolder) {
  Fixture f;
  namespace fs = std::filesystem;
  const common::ProgramFolders pastas{f.dir.file("config"), f.dir.file("dados"), f.dir.file("instalado")};
  for (const auto& p : {pastas.config, pastas.data, pastas.shipped}) fs::create_directories(p);
  // Word database placed in the data folder only; GerarCruzada below must find it there.
  std::ofstream(pastas.data / "Palavras.Dat", std::ios::binary) << codificarBanco(teste::conjunto(palavras()));
  // Built straight from the three folders, reusing the fixture's fakes and window.
  Jogo jogo{{f.clock, f.random, f.dialogs, f.sound, f.eventos}, pastas, f.janela};
  jogo.iniciar(true);
  EXPECT_TRUE(fs::exists(pastas.config / "Rovavevu.CFG"));
  EXPECT_TRUE(fs::exists(pastas.data / "Recordes.Dat"));
  EXPECT_TRUE(fs::exists(pastas.data / "Recentes.Dat"));
  EXPECT_TRUE(fs::is_empty(pastas.shipped));
  // The music starts in the installed tunes folder.
  EXPECT_EQ(jogo.estado.PastaMusicas, pastas.shipped.string());
  jogo.GerarCruzada();
  EXPECT_EQ(jogo.estado.PalavrasRestantes, kPalavras);  // the database of the data folder
  EXPECT_TRUE(f.dialogs.messages.empty());
}
