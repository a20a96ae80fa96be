// The shipped word lists, read back through the word search's own reader: each must be a
// file the editor accepts and could have written, and large enough to fill a board alone.
// Each list alone must also fill a normal board through the real generator.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/Files.h"
#include "common/Win1252.h"
#include "support/Fakes.h"
#include "wordsearch/core/Gerador.h"
#include "wordsearch/core/ListaCP.h"

namespace {

using cacapalavras::Palavras;

// Enough themes to choose from, and words enough in each for many boards without repeats.
constexpr std::size_t kMinimoListas = 38;
constexpr std::size_t kMinimoPalavras = 55;

std::string utf8(std::string_view cp1252) { return common::cp1252ToUtf8(cp1252); }

// First rule the list breaks, as "LISTA, palavra N (PALAVRA): motivo"; empty when it holds.
std::string primeiroProblemaLista(const std::string& nome, std::string_view dados) {
  if (!cacapalavras::editorAceita(dados)) return nome + ": o editor recusaria o arquivo";
  const auto leitura = cacapalavras::decodificarListaCP(dados);
  if (!leitura.ok()) return nome + ": arquivo ilegível";
  const Palavras& palavras = leitura.palavras;
  std::set<std::string> vistas;
  for (std::size_t i = 0; i < palavras.size(); ++i) {
    const std::string& p = palavras[i];
    auto problema = [&](const std::string& motivo) {
      return nome + ", palavra " + std::to_string(i + 1) + " (" + utf8(p) + "): " + motivo;
    };
    if (const auto motivo = cacapalavras::motivoPalavraInvalida(p)) return problema(*motivo);
    // The word search never folds accents, so only identical words are repeats.
    if (!vistas.insert(p).second) return problema("palavra repetida");
    if (i > 0 && cacapalavras::precede(p, palavras[i - 1])) return problema("fora da ordem do editor");
  }
  if (palavras.size() < kMinimoPalavras)
    return nome + ": só " + std::to_string(palavras.size()) + " palavras (mínimo " +
           std::to_string(kMinimoPalavras) + ")";
  // A freshly built list is exactly what the editor writes: the words, then the signature.
  if (cacapalavras::codificarListaCP(palavras) != dados) return nome + ": bytes além das palavras e da assinatura";
  return {};
}

std::filesystem::path pastaTramalex() { return QZ_TRAMALEX_DIR; }

TEST(ConteudoListas, ListasEntreguesCumpremTodasAsRegras) {
  const auto pasta = pastaTramalex();
  const auto nomes = cacapalavras::nomesListas(pasta);
  ASSERT_GE(nomes.size(), kMinimoListas) << pasta;
  for (const auto& nome : nomes) {
    const auto dados = common::readFile(cacapalavras::arquivoLista(pasta, nome));
    ASSERT_TRUE(dados.has_value()) << nome;
    ASSERT_EQ(primeiroProblemaLista(nome, *dados), "");
  }
  // "<< Todos >>" joins every list into one pool with a signed 16-bit count.
  const auto todas = cacapalavras::juntarListas(pasta, nomes);
  ASSERT_TRUE(todas.has_value());
  EXPECT_GE(todas->size(), kMinimoListas * kMinimoPalavras);
}

Palavras lista(std::initializer_list<const char*> utf8Palavras, std::size_t completarAte = kMinimoPalavras) {
  Palavras out;
  for (const char* p : utf8Palavras) out.push_back(common::utf8ToCp1252(p));
  // Filler words that sort after the ones under test: ZZAA, ZZAB, ...
  for (std::size_t i = 0; out.size() < completarAte; ++i)
    out.push_back(std::string("ZZ") + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26));
  return out;
}

// The check itself must fail, and name the word, for each kind of fault.
TEST(ConteudoListas, VerificacaoApontaAPrimeiraPalavraComDefeito) {
  const std::string boa = cacapalavras::codificarListaCP(lista({"ÁGUA", "CASA"}));
  ASSERT_EQ(primeiroProblemaLista("Teste", boa), "");

  struct Caso {
    const char* nome;
    Palavras palavras;
    std::string inicioEsperado;
  };
  const Caso casos[] = {
      {"minúsculas", lista({"ÁGUA", "casa"}), "Teste, palavra 2 (casa): "},
      {"uma letra só", lista({"A", "CASA"}), "Teste, palavra 1 (A): "},
      {"mais de 16 letras", lista({"ANTICONSTITUCIONAL"}), "Teste, palavra 1 (ANTICONSTITUCIONAL): "},
      {"espaço", lista({"CASA BRANCA"}), "Teste, palavra 1 (CASA BRANCA): "},
      {"repetida", lista({"CASA", "CASA"}), "Teste, palavra 2 (CASA): palavra repetida"},
      {"fora de ordem", lista({"CASA", "ÁGUA"}), "Teste, palavra 2 (ÁGUA): fora da ordem do editor"},
      {"curta demais", lista({"CASA"}, kMinimoPalavras - 1),
       "Teste: só " + std::to_string(kMinimoPalavras - 1) + " palavras (mínimo " + std::to_string(kMinimoPalavras) + ")"},
  };
  for (const auto& c : casos) {
    const std::string problema = primeiroProblemaLista("Teste", cacapalavras::codificarListaCP(c.palavras));
    EXPECT_EQ(problema.rfind(c.inicioEsperado, 0), 0u) << c.nome << ": " << problema;
  }
  EXPECT_EQ(primeiroProblemaLista("Teste", boa + "resto"), "Teste: bytes além das palavras e da assinatura");
  // A negative count: the editor refuses the file before any word is read.
  std::string negativa = boa;
  negativa[0] = '\xFF';
  negativa[1] = '\xFF';
  EXPECT_EQ(primeiroProblemaLista("Teste", negativa), "Teste: o editor recusaria o arquivo");
}

// Every list, drawn alone, gives a normal 18 x 20 board at the easiest and the hardest level:
// its words are laid along the level's directions inside the board, none outside it, and a
// run that cannot place its words is stopped and reported instead of spinning forever.
TEST(ConteudoListas, CadaListaSozinhaEncheUmTabuleiroNormal) {
  const auto pasta = pastaTramalex();
  for (const auto& nome : cacapalavras::nomesListas(pasta)) {
    const auto leitura = cacapalavras::lerListaCP(cacapalavras::arquivoLista(pasta, nome));
    ASSERT_TRUE(leitura.ok()) << nome;
    const std::set<std::string> daLista(leitura.palavras.begin(), leitura.palavras.end());
    for (const int nivel : {1, 3})
      for (unsigned semente = 1; semente <= 3; ++semente) {
        SCOPED_TRACE(testing::Message() << nome << ", nível " << nivel << ", semente " << semente);
        cacapalavras::Estado e;
        cacapalavras::limparModelo(e);
        testing_support::ScriptedRandom rnd({}, semente);
        testing_support::FakeClock relogio(36000.0f + static_cast<float>(semente), 0.013f);
        int verificacoes = 0;
        const auto r = cacapalavras::gerarCacaPalavras(e, leitura.palavras, {false, nivel, 0, 36000.0f}, rnd, relogio,
                                                       [&](int) { return ++verificacoes > 2000; });
        ASSERT_EQ(r, cacapalavras::ResultadoGeracao::Concluida) << "a lista não encheu o tabuleiro";
        for (int k = 1; k <= cacapalavras::kPalavras; ++k) {
          const auto& p = e.TabelaPalavras[k];
          EXPECT_TRUE(daLista.count(p.Texto)) << utf8(p.Texto);
          EXPECT_LE(p.Direcao, 1 << nivel) << utf8(p.Texto);
          for (const auto& [c, l] : {std::pair{p.ColunaInicio, p.LinhaInicio}, std::pair{p.ColunaFim, p.LinhaFim}})
            EXPECT_TRUE(c >= 1 && c <= 18 && l >= 1 && l <= 20) << utf8(p.Texto) << " em (" << c << ", " << l << ")";
        }
      }
  }
}

}  // namespace
