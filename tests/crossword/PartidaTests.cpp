/*
 * Tests a crossword game through Fixture: typing words, the cursor strip, hidden keys, the rating
 * table, difficulty limits, help and solution penalties, restart, giving up, completion with
 * records, and sound failure. Each test calls novaCruzada, drives jogo methods, then checks Estado
 * fields, the Tabuleiro images and flags, and the sounds, messages, prompts and beeps the fakes
 * record. The fake clock's value picks the sound suffix, so tests set it to get OK1, ERROU1 or
 * DESISTIR2. Dialog answers and inputs are queued before the call that asks for them. Word
 * numbers, letter positions and grid coordinates start at 1.
 */
#include <gtest/gtest.h>

#include "JogoFixture.h"
#include "common/Files.h"
#include "common/Recordes.h"
#include "common_qt/Surface.h"
#include "crossword/core/Regras.h"
#include "crossword/core/Textos.h"
#include "crossword/draw/Arte.h"

using namespace rovavevu;
using namespace testing_support;
using namespace teste;

namespace {
// RGB of palette entry n. The tests use 0 for black, 15 for the white cell and 12 for the red
// marks.
QRgb pal(int n) { return common::paletteQColor(n).rgb(); }
}  // namespace

// palavraAcentuada supplies a word with accents. Typing its plain letters must solve it, leaving
// 25 of the 26 words, closing the strip and its button, and playing OK1.
TEST(Digitacao, CorrectWordIsSolvedWithAccentsFromPlainLetters) {
  Fixture f;
  f.novaCruzada();
  const int n = f.palavraAcentuada();
  ASSERT_GT(n, 0);
  Estado& e = f.jogo.estado;
  f.clock.set(45000.0f);  // sounds numbered from the clock: OK1, ERROU1, DESISTIR1
  f.jogo.DigitarOn(n);
  EXPECT_TRUE(f.janela.cursorLigado);
  ASSERT_EQ(f.sound.played, std::vector<std::string>{"BOTAO/" + e.SomBotao});
  f.digitar(common::lowerCp1252(e.PalavraSemAcento[n]));  // "a" and "A" type the same
  EXPECT_EQ(e.Resolvida[n], kTrue);
  EXPECT_EQ(e.PalavrasRestantes, 25);
  EXPECT_EQ(e.Alterado, kTrue);
  EXPECT_EQ(e.Digitando, kFalse);
  EXPECT_FALSE(f.janela.cursorLigado);
  EXPECT_FALSE(f.jogo.tabuleiro.image2[n].habilitado);
  EXPECT_FALSE(f.jogo.tabuleiro.visivel4);
  EXPECT_EQ(f.sound.played.back(), "OUTROS/OK1");
  // For letter i, the cell given by celulaDaLetra must hold that letter without its accent.
  for (int i = 1; i <= e.Tamanho[n]; ++i) {
    const auto [x, y] = celulaDaLetra(e, n, i);
    EXPECT_EQ(e.GradePreenchida[x][y], static_cast<unsigned char>(e.PalavraSemAcento[n][i - 1]));
  }
  // The clue line of a solved word is struck and red, and clicking it does nothing.
  const int k = n <= 13 ? n - 1 : n - 14;
  if (n > 13) f.jogo.virarPagina();
  EXPECT_TRUE(f.jogo.tabuleiro.label1[k].riscado);
  EXPECT_EQ(f.jogo.tabuleiro.label1[k].cor, 12);
  f.jogo.cliqueDica(k);
  EXPECT_EQ(e.Digitando, kFalse);
  // Its identifier letter does nothing either.
  f.jogo.teclaPressionada(static_cast<unsigned char>('a' + n - 1));
  EXPECT_EQ(e.Digitando, kFalse);
}

// Typing the right number of Q's must give one Information message and play ERROU1. The grid stays
// equal to the snapshot, with 26 words still remaining.
TEST(Digitacao, WrongWordLeavesNothingBehind) {
  Fixture f;
  f.novaCruzada();
  Estado& e = f.jogo.estado;
  const auto antes = e.GradePreenchida;
  f.clock.set(45001.5f);  // rounds to 45002: ERROU(45002 mod 2 + 1)
  f.jogo.DigitarOn(1);
  f.digitar(std::string(e.Tamanho[1], 'Q'));
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].text, "Palavra incorreta !\r\rTente novamente.");
  EXPECT_EQ(f.dialogs.messages[0].title, "Palavras-Rovavevu 4.0");
  EXPECT_EQ(f.dialogs.messages[0].icon, common::Icon::Information);
  EXPECT_EQ(f.sound.played.back(), "OUTROS/ERROU1");
  EXPECT_EQ(e.Resolvida[1], kFalse);
  EXPECT_EQ(e.Digitando, kFalse);
  EXPECT_EQ(e.GradePreenchida, antes);
  EXPECT_EQ(e.PalavrasRestantes, 26);
}

TEST(Digitacao, KeysWhileTyping) {
  Fixture f;
  f.novaCruzada();
  Estado& e = f.jogo.estado;
  // Takes the first word with at least four letters, so letters 2 and 3 exist for the skip check.
  int n = 1;
  while (e.Tamanho[n] < 4) ++n;
  // Know the second letter already (as if a crossing word were solved).
  const auto [x2, y2] = celulaDaLetra(e, n, 2);
  e.GradePreenchida[x2][y2] = static_cast<unsigned char>(e.PalavraSemAcento[n][1]);
  f.jogo.DigitarOn(n);
  const bool h = common::isTrue(e.Horizontal[n]);
  // The cursor is the column for a horizontal word and the row for a vertical one, counted from 1
  // within the word.
  auto cursor = [&] { return h ? e.CursorColuna : e.CursorLinha; };
  EXPECT_EQ(cursor(), 1);
  f.jogo.teclaPressionada('Z');
  EXPECT_EQ(cursor(), 3);  // the known second letter is skipped
  f.jogo.teclaPressionada(0xE7);  // ç beeps and leaves the cursor where it is
  EXPECT_EQ(f.dialogs.beeps, 1);
  EXPECT_EQ(cursor(), 3);
  f.jogo.teclaPressionada('1');  // below 65: nothing
  EXPECT_EQ(f.dialogs.beeps, 1);
  f.jogo.teclaPressionada(8);  // Backspace starts the word again, known letters kept
  EXPECT_EQ(cursor(), 1);
  // LetrasDigitadas is indexed from 0. Backspace leaves '-' at the first slot and keeps the known
  // second letter.
  EXPECT_EQ(e.LetrasDigitadas[0], '-');
  EXPECT_EQ(e.LetrasDigitadas[1], e.PalavraSemAcento[n][1]);
  // Choosing another word abandons this attempt.
  const int outra = n == 1 ? 2 : 1;
  f.jogo.cliqueIdentificador(outra);
  EXPECT_EQ(e.PalavraAtual, outra);
  f.jogo.teclaPressionada(27);
  EXPECT_EQ(e.Digitando, kFalse);
  EXPECT_FALSE(f.jogo.tabuleiro.visivel4);
}

// The strip is 16 px per letter along the word and sits at 16*(Coluna-1), 16*(Linha-1). A
// horizontal 5-letter word at column 3, row 2 gives 80×16 at (32,16).
TEST(Digitacao, CursorBlinksUnderTheLetterPosition) {
  Fixture f;
  f.novaCruzada();
  Estado& e = f.jogo.estado;
  f.jogo.DigitarOn(1);
  const bool h = common::isTrue(e.Horizontal[1]);
  const QImage& faixa = f.jogo.tabuleiro.picture4;
  EXPECT_EQ(faixa.size(), h ? QSize(16 * e.Tamanho[1], 16) : QSize(16, 16 * e.Tamanho[1]));
  EXPECT_EQ(f.jogo.tabuleiro.posicao4, QPoint(16 * (e.Coluna[1] - 1), 16 * (e.Linha[1] - 1)));
  f.jogo.tiqueCursor();  // black first
  // The underline spans x 5–11 and y 12–14 of the cell. It is black on the first tick and white on
  // the next.
  EXPECT_EQ(faixa.pixel(5, 12), pal(0));
  EXPECT_EQ(faixa.pixel(11, 14), pal(0));
  EXPECT_EQ(faixa.pixel(4, 12), pal(15));
  EXPECT_EQ(faixa.pixel(12, 14), pal(15));
  f.jogo.tiqueCursor();
  EXPECT_EQ(faixa.pixel(8, 13), pal(15));
  // Typed letters go into the strip only, never into the board.
  const QImage tabuleiroAntes = f.jogo.tabuleiro.picture1;
  f.jogo.teclaPressionada('W');
  EXPECT_EQ(f.jogo.tabuleiro.picture1, tabuleiroAntes);
  const QImage& glifo = arte().faixa;
  const int g = 'W' - 'A';
  int iguais = 0;
  // The glyph is 8×14, taken from x = 8*g in arte().faixa and drawn at offset (4,1) in the cell.
  // For 'W', g=22, so the source columns are 176–183.
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 8; ++x) iguais += faixa.pixel(4 + x, 1 + y) == glifo.pixel(8 * g + x, y);
  EXPECT_EQ(iguais, 8 * 14);
}

// With every letter of word 3 already in the grid, pressing its identifier 'c' solves it without
// typing. Only the "OUTROS/OK" prefix is checked, since the suffix follows the clock.
TEST(Digitacao, WordWithEveryLetterKnownIsSolvedWhenSelected) {
  Fixture f;
  f.novaCruzada();
  Estado& e = f.jogo.estado;
  for (int i = 1; i <= e.Tamanho[3]; ++i) {
    const auto [x, y] = celulaDaLetra(e, 3, i);
    e.GradePreenchida[x][y] = static_cast<unsigned char>(e.PalavraSemAcento[3][i - 1]);
  }
  f.jogo.teclaPressionada('c');
  EXPECT_EQ(e.Resolvida[3], kTrue);
  EXPECT_EQ(f.sound.played.back().substr(0, 9), "OUTROS/OK");
}

// After dropping to difficulty 1, 'H' reopens option 3. 'G' prompts for minutes and leaves only
// word 26 unsolved. The reply "-7 minutos" is expected to set the start 420 s (7×60) before now.
TEST(Digitacao, HiddenKeys) {
  Fixture f;
  f.novaCruzada();
  Estado& e = f.jogo.estado;
  f.jogo.escolherDificuldade(1);
  f.jogo.teclaOculta('H');
  EXPECT_TRUE(f.jogo.tabuleiro.opcaoHabilitada[3]);
  f.dialogs.inputs.push_back(std::string("-7 minutos"));
  f.jogo.teclaOculta('G');
  EXPECT_EQ(e.PalavrasRestantes, 1);
  EXPECT_EQ(e.Resolvida[25], kTrue);
  EXPECT_EQ(e.Resolvida[26], kFalse);
  EXPECT_TRUE(f.jogo.tabuleiro.image2[26].habilitado);
  EXPECT_EQ(f.dialogs.prompts.back(), "Informe os minutos:");
  EXPECT_FLOAT_EQ(e.InicioJogo, f.clock.now() - 420.0f);
}

TEST(Regras, RatingTable) {
  // Each band is tested at both edges: up to 10, 11–25, 26–40 and 41–60 minutes, then above 60.
  const std::pair<long, const char*> casos[] = {{0, "Meus parabéns !"}, {10, "Meus parabéns !"}, {11, "Muito bom !"},
                                                {25, "Muito bom !"},    {26, "Bom !"},           {40, "Bom !"},
                                                {41, "Regular !"},      {60, "Regular !"},
                                                {61, "Antes tarde do que nunca !"}};
  for (auto [m, nota] : casos) EXPECT_STREQ(avaliacao(m), nota) << m;
}

// During a game at Médio, options 1 and 2 are open and 3 is locked. Choosing 1 locks 2 and
// prefixes the clue lines with "d1 ".
TEST(Partida, DifficultyMayOnlyGetEasierDuringAGame) {
  Fixture f;
  f.novaCruzada();  // starts at Médio
  Tabuleiro& t = f.jogo.tabuleiro;
  EXPECT_TRUE(t.opcaoHabilitada[1] && t.opcaoHabilitada[2] && !t.opcaoHabilitada[3]);
  f.jogo.escolherDificuldade(1);
  EXPECT_FALSE(t.opcaoHabilitada[2]);
  EXPECT_EQ(t.label1[0].texto, "d1 " + f.jogo.estado.PalavraAcentuada[1]);
  f.jogo.LimparTela();  // no game: all three open
  EXPECT_TRUE(t.opcaoHabilitada[3]);
}

// The first help asks with a warning, and answering No costs nothing. The second call warns no
// more and moves the start back 120 s at level 2.
TEST(Partida, HelpWarnsOnceChargesAndShowsARedLetter) {
  Fixture f;
  f.novaCruzada();
  Estado& e = f.jogo.estado;
  const float inicio = e.InicioJogo;
  f.dialogs.answers.push_back(common::Answer::No);
  f.jogo.Socorro();
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].text,
            "Seu tempo será acrescido em 2 minuto(s).\r\rVocê não será advertido novamente.\r\r"
            "Você deseja realmente continuar ?");
  EXPECT_EQ(f.dialogs.messages[0].title, "Quiro Zembalotte adverte");
  EXPECT_FLOAT_EQ(e.InicioJogo, inicio);
  f.jogo.Socorro();  // no warning the second time
  EXPECT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_FLOAT_EQ(e.InicioJogo, inicio - 120.0f);
  // The pauses beyond the first 400 ms must add up to 575 ms, making 975 ms in all.
  EXPECT_EQ(f.clock.sleptMs() - 400, 75 + 125 + 175 + 200);
  int x = 0, y = 0;
  // The cell revealed by help is marked 255 in GradeSocorro. The loop keeps the last marked cell
  // it finds.
  for (int cx = 1; cx <= kColunas; ++cx)
    for (int cy = 1; cy <= kLinhas; ++cy)
      if (e.GradeSocorro[cx][cy] == 255) x = cx, y = cy;
  ASSERT_GT(x, 0);
  EXPECT_EQ(e.GradePreenchida[x][y], common::foldAccent(e.Grade[x][y]));
  // The glyph's strokes are light red on the white cell.
  const int g = indiceGlifo(e.Grade[x][y]);
  int vermelhos = 0, pretos = 0;
  for (int dy = 0; dy < 14; ++dy)
    for (int dx = 0; dx < 8; ++dx) {
      const bool traco = arte().faixa.pixel(8 * g + dx, dy) == pal(0);
      // The glyph's top-left corner is 16x-12, 16y-15, which is offset (4,1) inside the cell at
      // 16(x-1), 16(y-1).
      const QRgb p = f.jogo.tabuleiro.picture1.pixel(16 * x - 12 + dx, 16 * y - 15 + dy);
      vermelhos += traco && p == pal(12);
      pretos += p == pal(0);
    }
  EXPECT_GT(vermelhos, 8);
  EXPECT_EQ(pretos, 0);
  EXPECT_FALSE(f.jogo.tabuleiro.visivel6);
  EXPECT_TRUE(f.janela.habilitada);

  // Another level has another price: its first help warns again, and "Não" costs nothing.
  ASSERT_EQ(e.Dificuldade, 2);
  f.jogo.escolherDificuldade(1);
  f.dialogs.answers.push_back(common::Answer::No);
  f.jogo.Socorro();
  ASSERT_EQ(f.dialogs.messages.size(), 2u);
  EXPECT_TRUE(f.dialogs.messages[1].text.starts_with("Seu tempo será acrescido em 1 minuto(s).")) << f.dialogs.messages[1].text;
  EXPECT_FLOAT_EQ(e.InicioJogo, inicio - 120.0f);
}

// Cells whose Grade exceeds kPalavras are filled. With the warning already given, help must report
// no empty cells and charge nothing.
TEST(Partida, HelpOnAFullBoardCostsNothing) {
  Fixture f;
  f.novaCruzada();
  Estado& e = f.jogo.estado;
  e.SocorroAvisado = kTrue;
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      if (e.Grade[x][y] > kPalavras) e.GradePreenchida[x][y] = common::foldAccent(e.Grade[x][y]);
  const float inicio = e.InicioJogo;
  f.jogo.Socorro();
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].text, "Não existem espaços vazios !");
  EXPECT_EQ(f.dialogs.messages[0].title, "Socorro");
  EXPECT_FLOAT_EQ(e.InicioJogo, inicio);
}

// At level 3 the solution costs 30 minutes, 1800 s, charged only on the first opening.
// respostasAbertas counts each window opened. After Reiniciar, SolucaoExibida is cleared and the
// warning shows again; the restart confirmation is message 2.
TEST(Partida, SolutionIsChargedOncePerGame) {
  Fixture f;
  f.novaCruzada();
  Estado& e = f.jogo.estado;
  e.Dificuldade = 3;
  const float inicio = e.InicioJogo;
  f.jogo.ExibirSolucao();
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].text, "Seu tempo será acrescido em 30 minutos.\r\rVocê deseja realmente continuar ?");
  EXPECT_FLOAT_EQ(e.InicioJogo, inicio - 1800.0f);
  EXPECT_EQ(f.janela.respostasAbertas, 1);
  f.jogo.ExibirSolucao();
  EXPECT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_FLOAT_EQ(e.InicioJogo, inicio - 1800.0f);
  EXPECT_EQ(f.janela.respostasAbertas, 2);
  f.jogo.Reiniciar();  // answered Yes by default
  EXPECT_EQ(e.SolucaoExibida, kFalse);
  f.jogo.ExibirSolucao();
  EXPECT_EQ(f.dialogs.messages.back().title, "Quiro Zembalotte adverte");
  EXPECT_EQ(f.dialogs.messages.size(), 3u);
}

// The solution image is drawn at 209×275. Each cell whose Grade exceeds 64 must have a non-white
// pixel in its 9×11 box.
TEST(Partida, SolutionWindowShowsEveryLetterOfTheGrid) {
  Fixture f;
  f.novaCruzada();
  const QImage img = desenharRespostas(f.jogo.estado, QSize(209, 275));
  const Estado& e = f.jogo.estado;
  // Something is printed in the box of every letter cell and nothing in an empty row.
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y) {
      int escuros = 0;
      for (int dy = 0; dy < 11; ++dy)
        for (int dx = 0; dx < 9; ++dx) escuros += img.pixel(9 * x - 9 + dx, 11 * y - 22 + dy) != pal(15);
      if (e.Grade[x][y] > 64) {
        EXPECT_GT(escuros, 0) << x << "," << y;
      }
    }
}

TEST(Partida, GiveUpAndRestart) {
  Fixture f;
  f.novaCruzada();
  Estado& e = f.jogo.estado;
  f.jogo.DigitarOn(1);
  f.digitar(e.PalavraSemAcento[1]);
  ASSERT_EQ(e.Resolvida[1], kTrue);
  const auto [x, y] = celulaDaLetra(e, 1, 1);
  // A solved cell's interior takes CorFundo. After a confirmed restart it is white again and keeps
  // its black border at 16x-16.
  EXPECT_EQ(f.jogo.tabuleiro.picture1.pixel(16 * x - 15, 16 * y - 15), common::toQColor(e.CorFundo).rgb());
  f.dialogs.answers.push_back(common::Answer::No);
  f.jogo.Reiniciar();
  EXPECT_EQ(e.Resolvida[1], kTrue);
  f.jogo.Reiniciar();
  EXPECT_EQ(f.dialogs.messages.back().text, "Todas as palavras preenchidas serão apagadas !\r\rVocê deseja continuar ?");
  EXPECT_EQ(e.Resolvida[1], kFalse);
  EXPECT_EQ(e.PalavrasRestantes, 26);
  EXPECT_EQ(e.Alterado, kTrue);
  EXPECT_EQ(e.GradePreenchida[x][y], 0);
  EXPECT_EQ(f.jogo.tabuleiro.picture1.pixel(16 * x - 15, 16 * y - 15), pal(15));
  EXPECT_EQ(f.jogo.tabuleiro.picture1.pixel(16 * x - 16, 16 * y - 15), pal(0));  // border kept
  EXPECT_TRUE(f.jogo.tabuleiro.image2[1].habilitado);

  e.ArquivoAtual = "/tmp/jogo.qzc";
  f.dialogs.answers.push_back(common::Answer::No);
  f.jogo.Desistir();
  EXPECT_EQ(e.CruzadaAtiva, kTrue);
  // The clock rounds to 45003, and 45003 mod 2 + 1 = 2, so DESISTIR2 plays. Giving up also clears
  // ArquivoAtual and the file from the title.
  f.clock.set(45003.2f);
  f.jogo.Desistir();
  EXPECT_EQ(f.dialogs.messages.back().text, "Você tem certeza ?");
  EXPECT_EQ(f.dialogs.messages.back().title, "Desistir");
  EXPECT_EQ(f.sound.played.back(), "OUTROS/DESISTIR2");
  EXPECT_EQ(e.CruzadaAtiva, kFalse);
  EXPECT_EQ(e.ArquivoAtual, "");
  EXPECT_EQ(f.janela.titulo, "Quiro Zembalotte - Palavras-Rovavevu 4.0");
}

namespace {
// Solves every word but one, then the last one, m minutes after the start.
void terminar(Fixture& f, int minutos) {
  // Solves words 1 to 25, then sets the start so the elapsed time is minutos*60+30 s before
  // solving the last word; for 5 minutes that is 330 s. The expected reported time is still
  // minutos.
  Estado& e = f.jogo.estado;
  for (int n = 1; n < kPalavras; ++n) f.resolver(n);
  e.InicioJogo = f.clock.now() - 60.0f * static_cast<float>(minutos) - 30.0f;
  f.resolver(kPalavras);
}
}  // namespace

// The stored best Médio time is 60 minutes. 59 beats it and asks for a name, which must be stored
// trimmed. 60 ties and 61 lose, so those only show the rating message with their band's title.
// After completion InicioJogo holds the minutes, and all three difficulty options reopen.
TEST(Partida, CompletionRatesAndRecordsBestTimes) {
  struct Caso {
    int minutos;
    bool recorde;
    const char* titulo;
  } casos[] = {{59, true, "Meus parabéns !"}, {60, false, "Regular !"}, {61, false, "Antes tarde do que nunca !"}};
  for (const auto& c : casos) {
    Fixture f;
    f.novaCruzada();
    f.dialogs.inputs.push_back(std::string("  Ana Luísa  "));
    terminar(f, c.minutos);
    Estado& e = f.jogo.estado;
    EXPECT_EQ(e.PalavrasRestantes, 0);
    EXPECT_EQ(e.Alterado, kFalse);
    EXPECT_FLOAT_EQ(e.InicioJogo, static_cast<float>(c.minutos));
    EXPECT_EQ(f.sound.played.back(), "OUTROS/FIM");
    const std::string resultado = "Você concluiu as palavras-cruzadas em " + std::to_string(c.minutos) + " minutos.";
    const std::string linhaRecorde =
        "          Quiro Zembalotte concluiu as palavras-cruzadas no modo 'Médio' em 60 minutos.";
    const auto recordes = common::lerRecordesArquivo(f.dir.file("Recordes.Dat"));
    if (c.recorde) {
      ASSERT_EQ(f.dialogs.prompts.size(), 1u);
      EXPECT_EQ(f.dialogs.prompts[0], resultado + "\r\r" + linhaRecorde + "\r\rDigite seu nome aqui:");
      EXPECT_EQ(recordes.nome[1], "Ana Luísa");
      EXPECT_EQ(recordes.tempo[1], c.minutos);
    } else {
      EXPECT_TRUE(f.dialogs.prompts.empty());
      ASSERT_FALSE(f.dialogs.messages.empty());
      EXPECT_EQ(f.dialogs.messages.back().text, resultado + "\r\r" + linhaRecorde);
      EXPECT_EQ(f.dialogs.messages.back().title, c.titulo);
      EXPECT_EQ(recordes.tempo[1], 60);
    }
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(f.jogo.tabuleiro.opcaoHabilitada[k]);
  }
}

// A name of only spaces keeps the old 60-minute record, even though 5 minutes would beat it.
TEST(Partida, EmptyNameKeepsTheOldRecord) {
  Fixture f;
  f.novaCruzada();
  f.dialogs.inputs.push_back(std::string("   "));
  terminar(f, 5);
  EXPECT_EQ(common::lerRecordesArquivo(f.dir.file("Recordes.Dat")).tempo[1], 60);
}

// When the fake sound fails, TocarSom must show an Error message titled "Som" and switch ComSom
// off.
TEST(Som, FailureTurnsSoundOffWithAMessage) {
  Fixture f;
  f.sound.fail = true;
  f.jogo.estado.ComSom = kTrue;
  f.jogo.TocarSom("OK1", "OUTROS");
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].text, "Ocorreu um erro inesperado !");
  EXPECT_EQ(f.dialogs.messages[0].title, "Som");
  EXPECT_EQ(f.dialogs.messages[0].icon, common::Icon::Error);
  EXPECT_EQ(f.jogo.estado.ComSom, kFalse);
}
