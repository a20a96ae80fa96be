// The shipped word lists, read back through the word search's own reader: each must be a
// file the editor accepts and could have written, and large enough to fill a board alone.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/Files.h"
#include "common/Win1252.h"
#include "wordsearch/core/ListaCP.h"

namespace {

using cacapalavras::Palavras;

constexpr std::size_t kMinimoListas = 15;
constexpr std::size_t kMinimoPalavras = 40;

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
    const char* inicioEsperado;
  };
  const Caso casos[] = {
      {"minúsculas", lista({"ÁGUA", "casa"}), "Teste, palavra 2 (casa): "},
      {"uma letra só", lista({"A", "CASA"}), "Teste, palavra 1 (A): "},
      {"mais de 16 letras", lista({"ANTICONSTITUCIONAL"}), "Teste, palavra 1 (ANTICONSTITUCIONAL): "},
      {"espaço", lista({"CASA BRANCA"}), "Teste, palavra 1 (CASA BRANCA): "},
      {"repetida", lista({"CASA", "CASA"}), "Teste, palavra 2 (CASA): palavra repetida"},
      {"fora de ordem", lista({"CASA", "ÁGUA"}), "Teste, palavra 2 (ÁGUA): fora da ordem do editor"},
      {"curta demais", lista({"CASA"}, 39), "Teste: só 39 palavras (mínimo 40)"},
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

}  // namespace
