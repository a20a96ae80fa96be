#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Invariantes.h"
#include "common/Win1252.h"
#include "crossword/core/BancoPalavras.h"
#include "support/Fakes.h"

using namespace rovavevu;
using testing_support::FakeClock;
using testing_support::FakeEventPump;
using testing_support::ScriptedRandom;
using teste::CriandoFalso;

namespace {

// Forty everyday words, some with accents, as Windows-1252.
std::vector<std::string> palavrasComuns() {
  const char* utf8[] = {"CASA", "BOLA", "GATO", "PEIXE", "AMOR", "SOL", "LUA", "ÁGUA", "CORAÇÃO", "LIMÃO",
                        "ESCOLA", "JANELA", "CADEIRA", "ÁRVORE", "FLORESTA", "PÁSSARO", "CAFÉ", "PÃO", "MESA",
                        "TERRA", "RIO", "MAR", "AREIA", "PEDRA", "NUVEM", "CHUVA", "VENTO", "FOGO", "LIVRO",
                        "PAPEL", "CANETA", "RELÓGIO", "SAPATO", "CAMISA", "ESTRELA", "PLANETA", "MÚSICA",
                        "VIOLÃO", "TEATRO", "CINEMA"};
  std::vector<std::string> out;
  for (const char* p : utf8) out.push_back(common::utf8ToCp1252(p));
  return out;
}

struct Gerador {
  FakeClock clock{50000.0f, 0.0f};
  ScriptedRandom random;
  CriandoFalso criando;
  FakeEventPump eventos;
  Estado estado;
  explicit Gerador(unsigned semente) : random({}, semente) {}
  ResultadoTentativa tentar(const std::vector<RegistroPalavra>& fonte) {
    return tentarCruzada(estado, fonte, {random, clock, criando, eventos});
  }
  // Restarts like the controller until a crossword is finished (bounded for the test).
  bool gerar(const std::vector<RegistroPalavra>& fonte) {
    for (int i = 0; i < 1000; ++i) {
      if (tentar(fonte) == ResultadoTentativa::Concluida) {
        ReorganizarIdentificadores(estado);
        return true;
      }
    }
    return false;
  }
};

Estado gradeVazia() { return Estado{}; }

}  // namespace

TEST(Gerador, ManySeedsKeepEveryInvariant) {
  const auto lista = palavrasComuns();
  const auto fonte = teste::conjunto(lista);
  const std::set<std::string> validas(lista.begin(), lista.end());
  for (unsigned semente = 1; semente <= 300; ++semente) {
    Gerador g(semente);
    g.clock.set(40000.0f + static_cast<float>(semente));  // both directions for the first word
    ASSERT_TRUE(g.gerar(fonte)) << semente;
    ASSERT_EQ(teste::violacao(g.estado), "") << "semente " << semente;
    std::set<std::string> usadas;
    for (int n = 1; n <= kPalavras; ++n) {
      ASSERT_TRUE(validas.count(g.estado.PalavraAcentuada[n]));
      usadas.insert(g.estado.PalavraAcentuada[n]);
      // Clues follow their word through the renumbering and lose their spaces.
      EXPECT_EQ(g.estado.Dicas[1][n], "d1 " + g.estado.PalavraAcentuada[n]);
      EXPECT_EQ(g.estado.Dicas[2][n], "d2 " + g.estado.PalavraAcentuada[n]);
    }
    EXPECT_EQ(usadas.size(), 26u);
  }
}

TEST(Gerador, FirstWordDirectionFollowsTheClockSecond) {
  const auto fonte = teste::conjunto(palavrasComuns());
  for (float segundo : {41001.2f, 41002.2f}) {
    Gerador g(7);
    g.clock.set(segundo);
    ASSERT_EQ(g.tentar(fonte), ResultadoTentativa::Concluida);
    // Before renumbering, slot 1 is still the first word.
    EXPECT_EQ(common::isTrue(g.estado.Horizontal[1]), segundo == 41001.2f);
    EXPECT_GE(g.estado.Coluna[1], 3);
    EXPECT_LE(g.estado.Coluna[1], 20 - g.estado.Tamanho[1]);
    EXPECT_GE(g.estado.Linha[1], 3);
    EXPECT_LE(g.estado.Linha[1], 23 - g.estado.Tamanho[1]);
  }
}

TEST(Gerador, ExactlyTwentySixRecordsAreAllUsedOnce) {
  auto palavras = palavrasComuns();
  palavras.resize(26);
  for (unsigned semente = 1; semente <= 20; ++semente) {
    Gerador g(semente);
    ASSERT_TRUE(g.gerar(teste::conjunto(palavras)));
    std::multiset<std::string> usadas(g.estado.PalavraAcentuada.begin() + 1, g.estado.PalavraAcentuada.end());
    EXPECT_EQ(usadas, std::multiset<std::string>(palavras.begin(), palavras.end()));
  }
}

TEST(Gerador, SixteenLetterWordsStayInsideTheGrid) {
  Estado e = gradeVazia();
  e.Grade[22][5] = 'P';
  e.Grade[2][9] = 'A';
  e.Grade[5][25] = 'P';
  const std::string w = "ABCDEFGHIJKLMNOP";
  const auto a = varrerHorizontal(e, w);
  ASSERT_EQ(a.quantos, 2);
  EXPECT_EQ(std::pair(a.lista[0].x, a.lista[0].y), std::pair(7, 5));  // last possible column
  EXPECT_EQ(std::pair(a.lista[1].x, a.lista[1].y), std::pair(2, 9));
  const auto d = varrerVertical(e, w);
  ASSERT_EQ(d.quantos, 2);
  EXPECT_EQ(std::pair(d.lista[0].x, d.lista[0].y), std::pair(2, 9));
  EXPECT_EQ(std::pair(d.lista[1].x, d.lista[1].y), std::pair(5, 10));  // last possible row
  // Two of each: the tie gives a down word.
  ScriptedRandom r({0.9f});
  ASSERT_TRUE(escolherPosicao(e, 2, w, r));
  EXPECT_EQ(e.Horizontal[2], kFalse);
  EXPECT_EQ(e.Coluna[2], 5);
  EXPECT_EQ(e.Linha[2], 10);
  EXPECT_EQ(e.Tamanho[2], 16);
}

TEST(Gerador, MoreAcrossCandidatesGiveAnAcrossWord) {
  Estado e = gradeVazia();
  e.Grade[10][10] = 'Q';
  e.Grade[10][11] = 'Q';  // "QQ" down: across needs only one Q
  ScriptedRandom r({0.0f});
  ASSERT_TRUE(escolherPosicao(e, 2, "Q", r));
  // Across: (10,10) has Grade(9,10) and Grade(11,10) empty, same for (10,11): 2 across;
  // down: (10,10) is followed by a letter and (10,11) is preceded by one: 0 down.
  EXPECT_EQ(e.Horizontal[2], kTrue);
}

TEST(Gerador, CrossingsCompareExactCodes) {
  Estado e = gradeVazia();
  e.Grade[10][10] = 0xC3;  // Ã
  EXPECT_EQ(varrerHorizontal(e, "PA").quantos + varrerVertical(e, "PA").quantos, 0);
  EXPECT_EQ(varrerHorizontal(e, "P\xC3").quantos, 1);
  e.Grade[10][10] = 5;  // a marker matches nothing, not even a word with '+'
  EXPECT_EQ(varrerHorizontal(e, "A").quantos + varrerVertical(e, "+").quantos, 0);
  // A word must cross a letter: an empty grid has no candidates.
  EXPECT_EQ(varrerHorizontal(gradeVazia(), "CASA").quantos, 0);
}

TEST(Gerador, WordsMayRunAlongsideOtherWords) {
  Estado e = gradeVazia();
  // "AB" across at (5,10)-(6,10); a down word through the A may touch the B side by side.
  e.Grade[4][10] = 1;
  e.Grade[5][10] = 'A';
  e.Grade[6][10] = 'B';
  e.Grade[7][10] = 1;
  const auto d = varrerVertical(e, "XA");
  ASSERT_EQ(d.quantos, 1);
  EXPECT_EQ(std::pair(d.lista[0].x, d.lista[0].y), std::pair(5, 9));
}

TEST(Gerador, DeadEndRestartsAtOnceWithoutWaitingForTicks) {
  // 26 one-letter words share no letter: nothing can cross the first word.
  std::vector<std::string> letras;
  for (char c = 'A'; c <= 'Z'; ++c) letras.emplace_back(1, c);
  Gerador g(3);  // the clock never moves, so only the dead-end rule can end the attempt
  EstatisticaGeracao est;
  EXPECT_EQ(tentarCruzada(g.estado, teste::conjunto(letras), {g.random, g.clock, g.criando, g.eventos}, &est),
            ResultadoTentativa::Reiniciar);
  EXPECT_EQ(est.reiniciosRapidos, 1);
  EXPECT_EQ(g.eventos.calls, 1);  // only the one after the first word
}

TEST(Gerador, ThirtyOneTicksRestartAndCancelStops) {
  std::vector<std::string> letras;
  for (char c = 'A'; c <= 'Z'; ++c) letras.emplace_back(1, c);
  {
    // Every reading of the clock is a new tick: the 31st tick restarts long before all
    // 25 remaining records have been drawn and failed.
    Gerador g(5);
    g.clock.setStep(0.2f);
    EstatisticaGeracao est;
    EXPECT_EQ(tentarCruzada(g.estado, teste::conjunto(letras), {g.random, g.clock, g.criando, g.eventos}, &est),
              ResultadoTentativa::Reiniciar);
    EXPECT_EQ(est.reiniciosRapidos, 0);
    EXPECT_EQ(g.eventos.calls, 1 + 31);
  }
  {
    Gerador g(5);
    g.clock.setStep(0.2f);
    g.eventos.onEvents = [&] { g.estado.CancelarCriacao = kTrue; };
    EXPECT_EQ(g.tentar(teste::conjunto(palavrasComuns())), ResultadoTentativa::Cancelada);
  }
}

TEST(Gerador, TicksAdvanceProgressAndAnimation) {
  Gerador g(11);
  g.clock.setStep(0.004f);  // a tick every 25 readings
  ASSERT_TRUE(g.gerar(teste::conjunto(palavrasComuns())));
  EXPECT_GT(g.criando.quadros, 0);
  EXPECT_GT(g.criando.valor, 1);
}

TEST(Gerador, RenumberingFollowsTheReadingOrderOfLeadingMarkers) {
  Estado e = gradeVazia();
  auto poe = [&](int n, const char* w, int c, int l, bool h) {
    e.PalavraAcentuada[n] = w;
    e.PalavraSemAcento[n] = w;
    e.Coluna[n] = static_cast<std::uint8_t>(c);
    e.Linha[n] = static_cast<std::uint8_t>(l);
    e.Horizontal[n] = h ? kTrue : kFalse;
    e.Tamanho[n] = static_cast<std::uint8_t>(std::string(w).size());
    e.Dicas[1][n] = std::string("  ") + w + "  ";
    colocarPalavra(e, n);
  };
  // Placed in the order 1, 2, 3; their leading markers read 3 (row 4), 1 (row 2), 2 (row 3).
  poe(1, "CASA", 5, 4, true);   // marker at (4, 4)
  poe(2, "SOL", 10, 3, false);  // marker at (10, 2)
  poe(3, "MAR", 2, 3, true);    // marker at (1, 3): column 1 is scanned too
  for (int n = 4; n <= kPalavras; ++n) poe(n, "Z", n < 16 ? 3 : 8, 6 + (n < 16 ? n - 4 : n - 16), true);
  const auto grade = e.Grade;
  ReorganizarIdentificadores(e);
  EXPECT_EQ(e.PalavraAcentuada[1], "SOL");
  EXPECT_EQ(e.PalavraAcentuada[2], "MAR");
  EXPECT_EQ(e.PalavraAcentuada[3], "CASA");
  EXPECT_EQ(e.Dicas[1][3], "CASA");
  EXPECT_EQ(e.Grade, grade);  // markers keep their old values
}

// The scans reach the last column and row they may start on, and both lists stop at
// exactly ten candidates.
TEST(Gerador, ScansReachTheirLastStartAndStopAtTenCandidates) {
  struct Letra {
    int x, y;
  };
  struct Caso {
    const char* nome;
    bool horizontal;
    std::string palavra;
    std::vector<Letra> letras;  // each holds the word's first letter
    int quantos;
    Letra primeiro, ultimo;
  };
  std::vector<Letra> espalhadas;  // seven per row on rows 10 and 12, three cells apart
  for (int y : {10, 12})
    for (int x = 2; x <= 20; x += 3) espalhadas.push_back({x, y});
  std::vector<Letra> colunas;  // the same, turned: seven per column on columns 10 and 12
  for (Letra l : espalhadas) colunas.push_back({l.y, l.x});
  const std::vector<Caso> casos = {
      {"across, first column and row", true, "AQQ", {{2, 2}}, 1, {2, 2}, {2, 2}},
      {"across, last column", true, "AQQ", {{20, 7}}, 1, {20, 7}, {20, 7}},
      {"across, last row", true, "AQQ", {{9, 25}}, 1, {9, 25}, {9, 25}},
      {"down, first column and row", false, "AQQ", {{2, 2}}, 1, {2, 2}, {2, 2}},
      {"down, last column", false, "AQQ", {{22, 6}}, 1, {22, 6}, {22, 6}},
      {"down, last row", false, "AQQ", {{9, 23}}, 1, {9, 23}, {9, 23}},
      {"across, ten of fourteen", true, "AQ", espalhadas, 10, {2, 10}, {8, 12}},
      {"down, ten of fourteen", false, "AQ", colunas, 10, {10, 2}, {12, 8}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Estado e = gradeVazia();
    for (Letra l : c.letras) e.Grade[l.x][l.y] = static_cast<std::uint8_t>(c.palavra[0]);
    const Candidatos r = c.horizontal ? varrerHorizontal(e, c.palavra) : varrerVertical(e, c.palavra);
    ASSERT_EQ(r.quantos, c.quantos);
    EXPECT_EQ(std::pair(r.lista[0].x, r.lista[0].y), std::pair(c.primeiro.x, c.primeiro.y));
    EXPECT_EQ(std::pair(r.lista[r.quantos - 1].x, r.lista[r.quantos - 1].y), std::pair(c.ultimo.x, c.ultimo.y));
  }
}

// Coluna(1) = round(r × (17 − L) + 3) and Linha(1) = round(r × (20 − L) + 3): r = 0 gives
// (3, 3) and r just under 1 the last cells, 20 − L and 23 − L.
TEST(Gerador, FirstWordLiesBetweenColumnThreeAndTwentyMinusItsLength) {
  for (const char* primeira : {"SOL", "ABCDEFGHIJKLMNOP"}) {
    auto palavras = palavrasComuns();
    palavras.insert(palavras.begin(), primeira);  // record 1, drawn by r = 0
    const auto fonte = teste::conjunto(palavras);
    const int L = static_cast<int>(std::string(primeira).size());
    for (float r : {0.0f, 0.9999f}) {
      SCOPED_TRACE(testing::Message() << primeira << " r " << r);
      Gerador g(5);
      g.random.push(0.0f);
      g.random.push(r);
      g.random.push(r);
      g.tentar(fonte);
      ASSERT_EQ(g.estado.PalavraAcentuada[1], primeira);
      EXPECT_EQ(g.estado.Coluna[1], r == 0.0f ? 3 : 20 - L);
      EXPECT_EQ(g.estado.Linha[1], r == 0.0f ? 3 : 23 - L);
    }
  }
}

// A database kept as its bytes, its records decoded as they are drawn, gives the very
// crosswords the decoded records give, restarts included; a last record cut short reads
// as it does in the editor, padded with spaces.
TEST(Gerador, TheDatabaseBytesGiveTheSameCrosswordsAsItsRecords) {
  auto lista = palavrasComuns();
  lista.push_back("KWY");  // crosses nothing: some seeds restart
  std::string bytes = codificarBanco(teste::conjunto(lista));
  bytes.resize(bytes.size() - 60);  // the last record loses its hard clue's end
  const auto registros = decodificarBanco(bytes);
  ASSERT_EQ(registros.size(), lista.size());
  const FonteGeracao doBanco = FonteGeracao::doBanco(bytes);
  const FonteGeracao dosRegistros(registros);
  ASSERT_EQ(doBanco.size(), registros.size());
  EXPECT_EQ(doBanco.registro(static_cast<int>(lista.size())), registros.back());
  for (unsigned semente = 1; semente <= 40; ++semente) {
    Gerador a(semente), b(semente);
    int tentativas = 0;
    ResultadoTentativa ra, rb;
    do {
      ra = tentarCruzada(a.estado, doBanco, {a.random, a.clock, a.criando, a.eventos});
      rb = tentarCruzada(b.estado, dosRegistros, {b.random, b.clock, b.criando, b.eventos});
      ASSERT_EQ(ra, rb) << semente;
    } while (ra == ResultadoTentativa::Reiniciar && ++tentativas < 100);
    EXPECT_EQ(a.estado.Grade, b.estado.Grade) << semente;
    EXPECT_EQ(a.estado.PalavraAcentuada, b.estado.PalavraAcentuada) << semente;
    EXPECT_EQ(a.estado.Dicas, b.estado.Dicas) << semente;
  }
}

// The quick test of whether a word has any place agrees with the two scans on every grid
// met while building crosswords, for placed words, other words and words that cannot fit.
TEST(Gerador, QuickPlaceTestAgreesWithTheScans) {
  auto palavras = palavrasComuns();
  const auto fonte = teste::conjunto(palavras);
  for (const char* w : {"A", "QQQ", "ABCDEFGHIJKLMNOP", "ZZZZZZZZZZZZZZZZZZZZZZ", "OSSO", "ARARA"})
    palavras.push_back(w);
  int com = 0, sem = 0;
  for (unsigned semente = 1; semente <= 30; ++semente) {
    Gerador g(semente);
    g.clock.set(40000.0f + static_cast<float>(semente));
    int tentativas = 0;
    while (g.tentar(fonte) != ResultadoTentativa::Concluida) ASSERT_LT(++tentativas, 1000);
    Estado parcial;
    for (int n = 1; n <= kPalavras; ++n) {
      parcial.PalavraAcentuada[n] = g.estado.PalavraAcentuada[n];
      parcial.Coluna[n] = g.estado.Coluna[n];
      parcial.Linha[n] = g.estado.Linha[n];
      parcial.Tamanho[n] = g.estado.Tamanho[n];
      parcial.Horizontal[n] = g.estado.Horizontal[n];
      colocarPalavra(parcial, n);
      const CelulasComLetra letras(parcial);
      for (const std::string& w : palavras) {
        const bool varre = varrerHorizontal(parcial, w).quantos + varrerVertical(parcial, w).quantos > 0;
        ASSERT_EQ(letras.haCandidato(w), varre) << "semente " << semente << " palavra " << n << " " << w;
        (varre ? com : sem)++;
      }
    }
  }
  EXPECT_GT(com, 1000);
  EXPECT_GT(sem, 1000);
}
