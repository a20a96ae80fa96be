// The shipped word lists, read back through the word search's own reader: each must be a
// file the editor accepts and could have written, large enough to fill a board alone, and
// fit for a classroom. Each list alone must also fill a normal board through the real
// generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/Files.h"
#include "common/Win1252.h"
#include "data/TextoConteudo.h"
#include "support/Fakes.h"
#include "wordsearch/core/Gerador.h"
#include "wordsearch/core/ListaCP.h"

namespace {

using cacapalavras::Palavras;

// Enough themes to choose from, and words enough in each for many boards without repeats.
constexpr std::size_t kMinimoListas = 51;
constexpr std::size_t kMinimoPalavras = 55;

std::string utf8(std::string_view cp1252) { return common::cp1252ToUtf8(cp1252); }
std::string cp(std::string_view texto) { return common::utf8ToCp1252(texto); }

// A pair of one list kept although its shorter word lies inside the longer one, as the
// allow-list beside the lists' sources names it ("Lista|CURTA|LONGA|motivo").
struct DentroPermitida {
  std::size_t linha;
  std::string lista;  // the list's name, UTF-8 like the file names
  std::string curta;  // Windows-1252, as the list holds its words
  std::string longa;
};

// The allow-list's pairs; its first malformed line, as "linha N: motivo", goes to problema.
std::vector<DentroPermitida> lerDentroPermitidas(std::string_view texto, std::string& problema) {
  std::vector<DentroPermitida> pares;
  for (const auto& l : conteudo::lerPermitidas(texto, 4, "Lista|CURTA|LONGA|motivo", problema))
    pares.push_back({l.numero, l.campos[0], cp(l.campos[1]), cp(l.campos[2])});
  return pares;
}

bool dentro(const std::string& curta, const std::string& longa) {
  return conteudo::dobrar(longa).find(conteudo::dobrar(curta)) != std::string::npos;
}

// An allow-list line that no list needs any more (a word was dropped or renamed) would let
// the same pair back in unseen: first such line, as "linha N (CURTA em LONGA): motivo".
std::string primeiroParSemUso(const std::vector<DentroPermitida>& pares,
                              const std::map<std::string, Palavras>& listas) {
  for (const auto& par : pares) {
    const auto lista = listas.find(par.lista);
    const auto tem = [&](const std::string& p) {
      return lista != listas.end() && std::find(lista->second.begin(), lista->second.end(), p) != lista->second.end();
    };
    if (!tem(par.curta) || !tem(par.longa) || !dentro(par.curta, par.longa))
      return "linha " + std::to_string(par.linha) + " (" + utf8(par.curta) + " em " + utf8(par.longa) +
             "): nenhuma lista tem este par";
  }
  return {};
}

// First rule the list breaks, as "LISTA, palavra N (PALAVRA): motivo"; empty when it holds.
std::string primeiroProblemaLista(const std::string& nome, std::string_view dados,
                                  const std::vector<DentroPermitida>& permitidas = {}) {
  if (!cacapalavras::editorAceita(dados)) return nome + ": o editor recusaria o arquivo";
  const auto leitura = cacapalavras::decodificarListaCP(dados);
  if (!leitura.ok()) return nome + ": arquivo ilegível";
  const Palavras& palavras = leitura.palavras;
  auto problema = [&](std::size_t i, const std::string& motivo) {
    return nome + ", palavra " + std::to_string(i + 1) + " (" + utf8(palavras[i]) + "): " + motivo;
  };
  std::set<std::string> vistas;
  for (std::size_t i = 0; i < palavras.size(); ++i) {
    const std::string& p = palavras[i];
    if (const auto motivo = cacapalavras::motivoPalavraInvalida(p)) return problema(i, *motivo);
    // The word search never folds accents, so only identical words are repeats.
    if (!vistas.insert(p).second) return problema(i, "palavra repetida");
    if (i > 0 && cacapalavras::precede(p, palavras[i - 1])) return problema(i, "fora da ordem do editor");
    if (conteudo::proibidaNasListas(p)) return problema(i, "palavra imprópria para a escola");
  }
  if (palavras.size() < kMinimoPalavras)
    return nome + ": só " + std::to_string(palavras.size()) + " palavras (mínimo " +
           std::to_string(kMinimoPalavras) + ")";
  // A child who finds the short word inside the long one on the board is told it is wrong;
  // accents are folded, since a child reads PARA in PARANÁ as well.
  for (std::size_t i = 0; i < palavras.size(); ++i)
    for (std::size_t j = 0; j < palavras.size(); ++j) {
      const auto permitida = [&](const DentroPermitida& d) {
        return d.lista == nome && d.curta == palavras[i] && d.longa == palavras[j];
      };
      if (i != j && dentro(palavras[i], palavras[j]) && std::none_of(permitidas.begin(), permitidas.end(), permitida))
        return problema(i, "está dentro de " + utf8(palavras[j]));
    }
  // A freshly built list is exactly what the editor writes: the words, then the signature.
  if (cacapalavras::codificarListaCP(palavras) != dados) return nome + ": bytes além das palavras e da assinatura";
  return {};
}

std::filesystem::path pastaTramalex() { return QZ_TRAMALEX_DIR; }

TEST(ConteudoListas, ListasEntreguesCumpremTodasAsRegras) {
  const auto texto = common::readFile(QZ_DENTRO_PERMITIDAS_TXT);
  ASSERT_TRUE(texto.has_value()) << QZ_DENTRO_PERMITIDAS_TXT;
  std::string malFormada;
  const auto permitidas = lerDentroPermitidas(*texto, malFormada);
  ASSERT_EQ(malFormada, "") << QZ_DENTRO_PERMITIDAS_TXT;

  const auto pasta = pastaTramalex();
  const auto nomes = cacapalavras::nomesListas(pasta);
  ASSERT_GE(nomes.size(), kMinimoListas) << pasta;
  std::map<std::string, Palavras> listas;
  for (const auto& nome : nomes) {
    const auto dados = common::readFile(cacapalavras::arquivoLista(pasta, nome));
    ASSERT_TRUE(dados.has_value()) << nome;
    EXPECT_EQ(primeiroProblemaLista(nome, *dados, permitidas), "");
    listas[nome] = cacapalavras::decodificarListaCP(*dados).palavras;
  }
  EXPECT_EQ(primeiroParSemUso(permitidas, listas), "") << QZ_DENTRO_PERMITIDAS_TXT;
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
      {"bebida alcoólica", lista({"CACHAÇA", "CAFÉ"}), "Teste, palavra 1 (CACHAÇA): palavra imprópria para a escola"},
      {"arma, sem acento", lista({"REVOLVER"}), "Teste, palavra 1 (REVOLVER): palavra imprópria para a escola"},
      {"insulto", lista({"CASA", "IDIOTA"}), "Teste, palavra 2 (IDIOTA): palavra imprópria para a escola"},
      {"no começo da outra", lista({"PAI", "PAPAI"}), "Teste, palavra 1 (PAI): está dentro de PAPAI"},
      {"no meio da outra", lista({"AFILHADA", "FILHA"}), "Teste, palavra 2 (FILHA): está dentro de AFILHADA"},
      {"no fim da outra", lista({"GIRASSOL", "SOL"}), "Teste, palavra 2 (SOL): está dentro de GIRASSOL"},
      {"dentro só sem acento", lista({"IRMA", "IRMÃO"}), "Teste, palavra 1 (IRMA): está dentro de IRMÃO"},
      {"iguais sem acento", lista({"AVÓ", "AVÔ"}), "Teste, palavra 1 (AVÓ): está dentro de AVÔ"},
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

// A pair on the allow-list passes only in its own list and only in the order it names; a
// line without a reason, or one that no list needs, fails.
TEST(ConteudoListas, ParesPermitidosPrecisamDeMotivoEDeUso) {
  std::string problema;
  const auto permitidas = lerDentroPermitidas("# pares\n\nTeste|PARÁ|PARANÁ|os dois estados\n", problema);
  ASSERT_EQ(problema, "");
  ASSERT_EQ(permitidas.size(), 1u);
  const Palavras estados = lista({"PARÁ", "PARANÁ"});
  EXPECT_EQ(primeiroProblemaLista("Teste", cacapalavras::codificarListaCP(estados), permitidas), "");
  EXPECT_EQ(primeiroProblemaLista("Outra", cacapalavras::codificarListaCP(estados), permitidas),
            "Outra, palavra 1 (PARÁ): está dentro de PARANÁ");
  EXPECT_EQ(primeiroParSemUso(permitidas, {{"Teste", estados}}), "");

  const std::pair<const char*, const char*> malFormadas[] = {
      {"Teste|PARÁ|PARANÁ|\n", "linha 1: falta o motivo"},
      {"Teste|PARÁ|PARANÁ\n", "linha 1: esperado Lista|CURTA|LONGA|motivo"},
      {"# a\nTeste||PARANÁ|motivo\n", "linha 2: esperado Lista|CURTA|LONGA|motivo"},
      {"Teste|PARÁ|PARANÁ|um\nTeste|PARÁ|PARANÁ|dois\n", "linha 2: repetida"},
  };
  for (const auto& [texto, esperado] : malFormadas) {
    std::string erro;
    lerDentroPermitidas(texto, erro);
    EXPECT_EQ(erro, esperado) << texto;
  }

  const std::pair<const char*, const char*> semUso[] = {
      {"Outra|PARÁ|PARANÁ|motivo", "linha 1 (PARÁ em PARANÁ): nenhuma lista tem este par"},  // other list
      {"Teste|PARANÁ|PARÁ|motivo", "linha 1 (PARANÁ em PARÁ): nenhuma lista tem este par"},  // reversed
      {"Teste|PAI|PAPAI|motivo", "linha 1 (PAI em PAPAI): nenhuma lista tem este par"},      // not in it
  };
  for (const auto& [texto, esperado] : semUso) {
    std::string erro;
    const auto pares = lerDentroPermitidas(texto, erro);
    ASSERT_EQ(erro, "") << texto;
    EXPECT_EQ(primeiroParSemUso(pares, {{"Teste", estados}}), esperado) << texto;
  }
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
