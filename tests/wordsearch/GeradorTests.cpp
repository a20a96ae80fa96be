#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "common/Win1252.h"
#include "support/Fakes.h"
#include "wordsearch/core/Gerador.h"

using namespace cacapalavras;
using testing_support::FakeClock;
using testing_support::ScriptedRandom;

namespace {

Palavras poolDistribuido() {
  auto pool = juntarListas(QZ_TRAMALEX_DIR, nomesListas(QZ_TRAMALEX_DIR));
  EXPECT_TRUE(pool);
  return pool ? *pool : Palavras{};
}

struct Celulas {
  std::map<std::pair<int, int>, std::set<int>> dono;  // cell -> words over it
};

Celulas verificarPalavras(const Estado& e, const std::set<int>& direcoes) {
  Celulas cel;
  const int maxC = common::isTrue(e.Expandido) ? 22 : 18, maxR = common::isTrue(e.Expandido) ? 25 : 20;
  for (int k = 1; k <= kPalavras; ++k) {
    const Entrada& p = e.TabelaPalavras[k];
    EXPECT_EQ(p.Tamanho, p.Texto.size()) << k;
    EXPECT_TRUE(direcoes.count(p.Direcao)) << "direção " << int(p.Direcao);
    const Passo s = kDirecoes[p.Direcao];
    EXPECT_EQ(p.ColunaFim, p.ColunaInicio + (p.Tamanho - 1) * s.dx);
    EXPECT_EQ(p.LinhaFim, p.LinhaInicio + (p.Tamanho - 1) * s.dy);
    for (int i = 0; i < p.Tamanho; ++i) {
      const int c = p.ColunaInicio + i * s.dx, r = p.LinhaInicio + i * s.dy;
      EXPECT_TRUE(c >= 1 && c <= maxC && r >= 1 && r <= maxR) << common::cp1252ToUtf8(p.Texto) << " (" << c << "," << r << ")";
      if (c < 0 || c > 23 || r < 0 || r > 26) continue;
      EXPECT_EQ(e.GradeCP[c][r], static_cast<std::uint8_t>(p.Texto[i])) << common::cp1252ToUtf8(p.Texto);
      cel.dono[{c, r}].insert(k);
    }
  }
  return cel;
}

std::set<int> direcoesDoNivel(int d) {
  std::set<int> s;
  for (int i = 1; i <= (1 << d); ++i) s.insert(i);
  return s;
}

Estado gerar(const Palavras& pool, bool expandido, int nivel, unsigned semente, int forcada = 0,
             float relogio = 36000.0f, float passo = 0.013f) {
  Estado e;
  limparModelo(e);
  ScriptedRandom rnd({}, semente);
  FakeClock clock(relogio, passo);
  ParametrosGeracao p{expandido, nivel, forcada, relogio};
  EXPECT_EQ(gerarCacaPalavras(e, pool, p, rnd, clock, [](int) { return false; }), ResultadoGeracao::Concluida);
  return e;
}

}  // namespace

TEST(TramalexGerador, BoardsOfEverySizeAndLevelHoldThirtyReadableSortedWords) {
  const Palavras pool = poolDistribuido();
  for (bool expandido : {false, true})
    for (int nivel = 1; nivel <= 3; ++nivel)
      for (unsigned semente = 1; semente <= 60; ++semente) {
        SCOPED_TRACE(testing::Message() << "expandido " << expandido << " nível " << nivel << " semente " << semente);
        const Estado e = gerar(pool, expandido, nivel, semente);
        EXPECT_EQ(e.Dificuldade, nivel);
        EXPECT_EQ(e.DirecoesPermitidas, 1 << nivel);
        EXPECT_EQ(common::isTrue(e.Expandido), expandido);
        const Celulas cel = verificarPalavras(e, direcoesDoNivel(nivel));
        for (int k = 1; k < kPalavras; ++k)
          EXPECT_FALSE(precede(e.TabelaPalavras[k + 1].Texto, e.TabelaPalavras[k].Texto)) << k;
        // The whole 22 x 25 area is letters; Å only ever comes from a word.
        for (int c = 1; c <= 22; ++c)
          for (int r = 1; r <= 25; ++r) {
            EXPECT_TRUE(common::isWordChar(e.GradeCP[c][r])) << c << "," << r;
            if (!cel.dono.count({c, r})) {
              EXPECT_NE(e.GradeCP[c][r], 197);
            }
          }
      }
}

TEST(TramalexGerador, ForcedDirectionIsTakenByEveryWordAndSkipsTheCornerDiagonal) {
  const Palavras pool = poolDistribuido();
  // Each diagonal family never examines the line through the corner where it meets the
  // other family.
  auto fora = [](int d, int c, int r) {
    switch (d) {
      case 3: return c == r;
      case 4: return c + r == 26;
      case 5: return r - c == 3;
      case 6: return c + r == 23;
      default: return false;
    }
  };
  for (int d = 1; d <= 8; ++d)
    for (unsigned semente = 1; semente <= 10; ++semente) {
      SCOPED_TRACE(testing::Message() << "direção " << d << " semente " << semente);
      const Estado e = gerar(pool, true, 1, semente, d);
      const Celulas cel = verificarPalavras(e, {d});
      for (const auto& [pos, donos] : cel.dono) EXPECT_FALSE(fora(d, pos.first, pos.second));
    }
}

TEST(TramalexGerador, EndMarkersKeepLaterWordsOffBothEnds) {
  const Palavras pool = poolDistribuido();
  for (unsigned semente = 1; semente <= 40; ++semente) {
    Estado e;
    limparModelo(e);
    ScriptedRandom rnd({}, semente);
    FakeClock clock(36001.0f, 0.05f);
    ASSERT_EQ(assentarPalavras(e, pool, {semente % 2 == 0, 3, 0, 36001.0f}, rnd, clock, nullptr),
              ResultadoGeracao::Concluida);
    // In slot (laying) order: the cells just before and after a word hold its marker,
    // unless a word laid earlier already had a letter there.
    for (int k = 1; k <= kPalavras; ++k) {
      const Entrada& p = e.TabelaPalavras[k];
      const Passo s = kDirecoes[p.Direcao];
      for (auto [c, r] : {std::pair{p.ColunaInicio - s.dx, p.LinhaInicio - s.dy},
                          std::pair{p.ColunaFim + s.dx, p.LinhaFim + s.dy}}) {
        const std::uint8_t v = e.GradeCP[c][r];
        if (v == kMarcaFim) continue;
        bool anterior = false;
        for (int j = 1; j < k; ++j) {
          const Entrada& q = e.TabelaPalavras[j];
          const Passo t = kDirecoes[q.Direcao];
          for (int i = 0; i < q.Tamanho; ++i)
            anterior = anterior || (q.ColunaInicio + i * t.dx == c && q.LinhaInicio + i * t.dy == r);
        }
        EXPECT_TRUE(anterior) << "semente " << semente << " palavra " << k << " célula " << c << "," << r;
      }
    }
    // After the fill no marker survives.
    preencherGrade(e, rnd);
    for (int c = 1; c <= 22; ++c)
      for (int r = 1; r <= 25; ++r) EXPECT_GE(e.GradeCP[c][r], 65);
  }
}

TEST(TramalexGerador, WordsCrossEarlierOnesWhenTheClockAsksForIt) {
  const Palavras pool = poolDistribuido();
  for (unsigned semente = 1; semente <= 20; ++semente) {
    Estado e;
    limparModelo(e);
    ScriptedRandom rnd({}, semente);
    FakeClock clock(36001.0f, 0.0f);  // 36001 is no multiple of 4: crossing required
    ASSERT_EQ(assentarPalavras(e, pool, {true, 2, 0, 36001.0f}, rnd, clock, nullptr), ResultadoGeracao::Concluida);
    std::map<std::pair<int, int>, int> primeiro;
    for (int k = 1; k <= kPalavras; ++k) {
      const Entrada& p = e.TabelaPalavras[k];
      const Passo s = kDirecoes[p.Direcao];
      bool cruza = false;
      for (int i = 0; i < p.Tamanho; ++i) {
        const std::pair cel{p.ColunaInicio + i * s.dx, p.LinhaInicio + i * s.dy};
        if (primeiro.count(cel)) cruza = true;
        else primeiro[cel] = k;
      }
      if (k > 1) {
        EXPECT_TRUE(cruza) << "semente " << semente << " palavra " << k;
      }
    }
  }
}

TEST(TramalexGerador, PoolOfExactlyThirtyPlacesAllOfThemEvenWhenTheLastFails) {
  // XQWYKJ shares no letter with the others, so it fails while crossing is required and
  // it is the only word left for the last slot: it must be drawn again, not spin.
  Palavras pool;
  const char* base[] = {"CASA", "BOLA", "DADO", "FACA", "GATO", "LAGO", "MALA", "NABO", "PATO", "RABO",
                        "SAPO", "TACO", "VACA", "BECO", "CEDO", "DEDO", "FOCA", "GOLA", "MOLA", "NOME",
                        "POTE", "ROSA", "SOLA", "TELA", "VELA", "BATE", "CAFE", "DOCE", "FOGO"};
  for (const char* p : base) pool.emplace_back(p);
  pool.emplace_back("XQWYKJ");
  ASSERT_EQ(pool.size(), 30u);
  for (unsigned semente = 1; semente <= 30; ++semente) {
    SCOPED_TRACE(semente);
    const Estado e = gerar(pool, false, 3, semente, 0, 36001.0f, 0.05f);
    std::multiset<std::string> usadas;
    for (int k = 1; k <= kPalavras; ++k) usadas.insert(e.TabelaPalavras[k].Texto);
    EXPECT_EQ(usadas, std::multiset<std::string>(pool.begin(), pool.end()));
    verificarPalavras(e, direcoesDoNivel(3));
  }
}

TEST(TramalexGerador, RepeatedWordsOfAPoolAreBothLaid) {
  Palavras pool = poolDistribuido();
  pool.resize(29);
  pool.push_back(pool.front());
  const Estado e = gerar(pool, true, 2, 7);
  int vezes = 0;
  for (int k = 1; k <= kPalavras; ++k) vezes += e.TabelaPalavras[k].Texto == pool.front();
  EXPECT_EQ(vezes, 2);
}

TEST(TramalexGerador, ProgressIsReportedAfterThreeTenthsThenEveryEightTenthsAndCancelStops) {
  const Palavras pool = poolDistribuido();
  Estado e;
  limparModelo(e);
  ScriptedRandom rnd({}, 3);
  FakeClock clock(36000.0f, 0.1f);
  std::vector<float> vezes;
  ParametrosGeracao p{false, 3, 0, 36000.0f};
  const auto r = gerarCacaPalavras(e, pool, p, rnd, clock, [&](int slot) {
    vezes.push_back(clock.now() - 0.1f);
    EXPECT_GE(slot, 1);
    return vezes.size() == 3;
  });
  EXPECT_EQ(r, ResultadoGeracao::Cancelada);
  ASSERT_EQ(vezes.size(), 3u);
  EXPECT_GT(vezes[0], 36000.3f);
  EXPECT_LT(vezes[0], 36000.5f);
  EXPECT_GE(vezes[1] - vezes[0], 0.8f);
  EXPECT_LT(vezes[1] - vezes[0], 1.2f);
}

TEST(TramalexGerador, FillDrawsEveryLetterGroupButNeverARing) {
  ScriptedRandom rnd({}, 11);
  std::map<int, int> contagem;
  for (int i = 0; i < 20000; ++i) ++contagem[letraAleatoria(rnd)];
  EXPECT_EQ(contagem.count(197), 0u);
  for (int c : {65, 90, 192, 196, 199, 200, 203, 204, 207, 210, 214, 217, 220}) EXPECT_GT(contagem[c], 0) << c;
  for (const auto& [c, n] : contagem) EXPECT_TRUE(common::isWordChar(static_cast<unsigned char>(c))) << c;
  int acentuadas = 0;
  for (const auto& [c, n] : contagem) acentuadas += c >= 192 ? n : 0;
  // g 21..26 of 26 with 1 half as likely: about 6 / 25.5 of the letters.
  EXPECT_NEAR(acentuadas / 20000.0, 6.0 / 25.5, 0.02);
}

TEST(TramalexGerador, PoolsOfThirtyAndThirtyOneWordsAlwaysFinish) {
  // With 30 or 31 words the last ones often find no room on a crowded grid; the board is
  // then laid again from an empty grid instead of drawing for ever. A run still stuck
  // after 600 s of the (fast) fake clock is cancelled and counts as a failure.
  const Palavras todas = poolDistribuido();
  ASSERT_GE(todas.size(), 31u * 12);
  for (std::size_t tamanho : {std::size_t{30}, std::size_t{31}})
    for (bool expandido : {false, true})
      for (int nivel = 1; nivel <= 3; ++nivel)
        for (unsigned semente = 1; semente <= 12; ++semente) {
          SCOPED_TRACE(testing::Message() << tamanho << " palavras, expandido " << expandido << ", nível " << nivel
                                          << ", semente " << semente);
          const Palavras pool(todas.begin() + (semente - 1) * tamanho, todas.begin() + semente * tamanho);
          Estado e;
          limparModelo(e);
          ScriptedRandom rnd({}, semente);
          FakeClock clock(36001.0f, 0.013f);
          const ParametrosGeracao p{expandido, nivel, 0, 36001.0f};
          const auto r = gerarCacaPalavras(e, pool, p, rnd, clock, [&clock](int) { return clock.now() > 36601.0f; });
          ASSERT_EQ(r, ResultadoGeracao::Concluida);
          verificarPalavras(e, direcoesDoNivel(nivel));
          std::multiset<std::string> usadas;
          for (int k = 1; k <= kPalavras; ++k) usadas.insert(e.TabelaPalavras[k].Texto);
          if (tamanho == 30) {
            EXPECT_EQ(usadas, std::multiset<std::string>(pool.begin(), pool.end()));
          }
          for (const auto& w : usadas) EXPECT_LE(usadas.count(w), static_cast<std::size_t>(std::count(pool.begin(), pool.end(), w)));
        }
}

// Every direction reaches both edges of both axes on both board sizes, and a normal board
// takes nothing past column 18 or row 20. The grid is blocked except for one 3-cell segment,
// so the first word can only go there; the run is cancelled at the next progress check.
TEST(TramalexGerador, EveryDirectionReachesEachEdgeOfTheBoard) {
  struct Inicio {
    int c, r;
  };
  // Start cells whose segment touches column 1, the last column, row 1 and the last row
  // (none on the corner diagonal that a family never examines).
  auto inicios = [](int d, int W, int H) -> std::vector<Inicio> {
    switch (d) {
      case 1: return {{1, 5}, {W - 2, 5}, {5, 1}, {5, H}};
      case 2: return {{1, 5}, {W, 5}, {5, 1}, {5, H - 2}};
      case 3: return {{1, 5}, {W - 2, 5}, {5, 1}, {5, H - 2}};
      case 4: return {{1, 10}, {W - 2, 12}, {5, 3}, {5, H}};
      case 5: return {{3, 10}, {W, 10}, {10, 3}, {10, H}};
      case 6: return {{3, 5}, {W, 8}, {10, 1}, {10, H - 2}};
      case 7: return {{1, 5}, {W, 5}, {5, 3}, {5, H}};
      default: return {{3, 5}, {W, 5}, {5, 1}, {5, H}};
    }
  };
  // The straight directions scan from a drawn first line; these clocks and draws make it
  // the first row or column of the scan (1 for right and down, 25 or 22 for left and up).
  auto relogio = [](int d) {
    switch (d) {
      case 1: return 36000.0f;  // seconds % 25 == 0
      case 8: return 36024.0f;  // seconds % 25 == 24
      case 2: return 35992.0f;  // seconds % 22 == 0
      case 7: return 36013.0f;  // seconds % 22 == 21
      default: return 36000.0f;
    }
  };
  const Palavras pool(30, "ABC");
  auto assentarSo = [&](bool expandido, int d, Inicio s) {
    Estado e;
    limparModelo(e);
    for (int c = 1; c <= kColunasGrade; ++c)
      for (int r = 1; r <= kLinhasGrade; ++r) e.GradeCP[c][r] = kMarcaFim;
    for (int i = 0; i < 3; ++i) e.GradeCP[s.c + i * kDirecoes[d].dx][s.r + i * kDirecoes[d].dy] = 0;
    const bool reta = d == 1 || d == 2 || d == 7 || d == 8;
    std::vector<float> script = {0.1f, 0.1f};  // the word, the direction (forced anyway)
    if (reta) script.push_back(d == 7 || d == 8 ? 0.97f : 0.1f);
    script.push_back(0.1f);  // the only candidate
    ScriptedRandom rnd(script);
    const float t = relogio(d);
    FakeClock clock(t, 0.35f);  // the second attempt meets a progress check
    ParametrosGeracao p{expandido, 3, d, t};
    EXPECT_EQ(assentarPalavras(e, pool, p, rnd, clock, [](int) { return true; }), ResultadoGeracao::Cancelada);
    return e.TabelaPalavras[1];
  };
  for (bool expandido : {false, true}) {
    const int W = expandido ? kColunasGrade : kColunasNormal, H = expandido ? kLinhasGrade : kLinhasNormal;
    for (int d = 1; d <= 8; ++d)
      for (Inicio s : inicios(d, W, H)) {
        SCOPED_TRACE(testing::Message() << (expandido ? "expandido" : "normal") << " direção " << d << " início ("
                                        << s.c << "," << s.r << ")");
        const Entrada x = assentarSo(expandido, d, s);
        EXPECT_EQ(x.Tamanho, 3);
        EXPECT_EQ(x.Direcao, d);
        EXPECT_EQ(std::pair(int(x.ColunaInicio), int(x.LinhaInicio)), std::pair(s.c, s.r));
      }
  }
  // One cell past the normal board's edge is never taken.
  for (auto [d, s] : {std::pair{1, Inicio{17, 5}}, std::pair{2, Inicio{5, 19}}, std::pair{4, Inicio{5, 21}},
                      std::pair{8, Inicio{19, 5}}}) {
    SCOPED_TRACE(testing::Message() << "normal, além da borda, direção " << d);
    EXPECT_EQ(assentarSo(false, d, s).Tamanho, 0);
  }
}

// A restart lays the board again on an empty grid: no letter of an abandoned word stays
// behind (it could spell a copy of a word that does not count when dragged), the last row
// of the large board included. After it, each slot's first draw takes a word that found no
// room while one is left; every other draw is from the whole pool. Pools of thirty words
// of one length, long for the board, make restarts common.
TEST(TramalexGerador, ARestartStartsFromAnEmptyGridAndLaysTheHomelessWordsFirst) {
  const Palavras todas = poolDistribuido();
  int recomecos[2] = {0, 0}, primeirosSemLugar = 0;
  for (const auto& [expandido, tamanho] : {std::pair{false, 8u}, std::pair{true, 11u}}) {
    Palavras pool;
    for (const auto& w : todas)
      if (w.size() == tamanho && pool.size() < 30 && std::find(pool.begin(), pool.end(), w) == pool.end())
        pool.push_back(w);
    ASSERT_EQ(pool.size(), 30u);
    for (int nivel = 1; nivel <= 3; ++nivel)
      for (unsigned semente = 1; semente <= 6; ++semente) {
        SCOPED_TRACE(testing::Message() << "expandido " << expandido << ", nível " << nivel << ", semente " << semente);
        Estado e;
        limparModelo(e);
        ScriptedRandom rnd({}, semente);
        FakeClock clock(36001.0f, 0.013f);
        const ParametrosGeracao p{expandido, nivel, 0, 36001.0f};
        std::vector<SorteioAssentamento> sorteios;
        const auto r =
            assentarPalavras(e, pool, p, rnd, clock, [&clock](int) { return clock.now() > 36601.0f; }, &sorteios);
        ASSERT_EQ(r, ResultadoGeracao::Concluida);
        std::set<std::pair<int, int>> cobertas;
        for (const auto& [celula, donos] : verificarPalavras(e, direcoesDoNivel(nivel)).dono) cobertas.insert(celula);
        for (int c = 1; c <= kColunasGrade; ++c)
          for (int l = 1; l <= kLinhasGrade; ++l)
            if (e.GradeCP[c][l] >= 65) {
              EXPECT_TRUE(cobertas.count({c, l})) << "letra solta em (" << c << "," << l << ")";
            }
        for (const auto& s : sorteios) {
          EXPECT_EQ(s.semLugar, s.primeiro && s.restavamSemLugar)
              << "rodada " << s.rodada << ", slot " << s.slot << (s.primeiro ? ", primeiro sorteio" : "");
          primeirosSemLugar += s.semLugar;
        }
        recomecos[expandido] += sorteios.back().rodada;
      }
  }
  // The boards above must really have started again, or nothing was tested.
  EXPECT_GE(recomecos[0], 10);
  EXPECT_GE(recomecos[1], 10);
  EXPECT_GE(primeirosSemLugar, 20);
}
