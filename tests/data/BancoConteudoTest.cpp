// The shipped word database, read back through the crossword's own reader: every entry
// must be one the editor could have written and the generator can use. Each check stops
// at the first offending entry and names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "common/Files.h"
#include "common/Win1252.h"
#include "crossword/core/BancoPalavras.h"

namespace {

using rovavevu::RegistroPalavra;

constexpr std::size_t kMinimoEntradas = 2500;

std::string utf8(std::string_view cp1252) { return common::cp1252ToUtf8(cp1252); }
std::string cp(std::string_view texto) { return common::utf8ToCp1252(texto); }

// Upper case, accents folded, trimmed: the form the player types and the clue check uses.
std::string dobrado(std::string_view s) { return common::foldAccents(common::upperCp1252(common::trimSpaces(s))); }

// First rule an entry breaks, as "registro N (PALAVRA): motivo"; empty when every entry holds.
std::string primeiroProblemaBanco(const std::vector<RegistroPalavra>& registros) {
  std::set<std::string> vistas;
  for (std::size_t i = 0; i < registros.size(); ++i) {
    const RegistroPalavra& r = registros[i];
    const std::string palavra = common::trimSpaces(r.Palavra);
    auto problema = [&](const std::string& motivo) {
      return "registro " + std::to_string(i + 1) + " (" + utf8(palavra) + "): " + motivo;
    };
    // The editor drops every record whose first byte is a space as a deleted one.
    if (r.Palavra.empty() || r.Palavra[0] == ' ') return problema("palavra em branco ou com espaço à esquerda");
    if (palavra != rovavevu::palavraDoRegistro(r)) return problema("palavra fora de maiúsculas");
    if (!common::isWord(palavra)) return problema("caractere não aceito na palavra");
    if (palavra.size() < 3 || palavra.size() > 16)
      return problema("palavra com " + std::to_string(palavra.size()) + " letras (3 a 16)");
    // Two words that differ only in accents would be the same answer for the player.
    if (!vistas.insert(common::foldAccents(palavra)).second) return problema("palavra repetida");
    const std::array<std::string, 3> dicas{r.DicaFacil, r.DicaMedia, r.DicaDificil};
    for (const std::string& campo : dicas) {
      const std::string dica = common::trimRightSpaces(campo);
      if (dica.empty()) return problema("dica vazia");
      if (dica[0] == ' ') return problema("dica com espaço à esquerda: " + utf8(dica));
      for (unsigned char c : dica)
        if (c < 0x20 || c == 0x7F) return problema("caractere de controle na dica: " + utf8(dica));
      if (dobrado(dica).find(common::foldAccents(palavra)) != std::string::npos)
        return problema("a dica contém a resposta: " + utf8(dica));
    }
    if (dobrado(dicas[0]) == dobrado(dicas[1]) || dobrado(dicas[0]) == dobrado(dicas[2]) ||
        dobrado(dicas[1]) == dobrado(dicas[2]))
      return problema("dicas iguais");
    if (i > 0 && rovavevu::registroAntes(r, registros[i - 1])) return problema("fora da ordem do editor");
  }
  return {};
}

std::filesystem::path pastaRovavevu() { return QZ_ROVAVEVU_DIR; }

TEST(ConteudoPalavras, BancoEntregueCumpreTodasAsRegras) {
  const auto pasta = pastaRovavevu();
  ASSERT_EQ(rovavevu::verificarBanco(pasta), rovavevu::SituacaoBanco::Ok) << pasta;
  const auto bytes = common::readFile(rovavevu::caminhoBanco(pasta), 16u << 20);
  ASSERT_TRUE(bytes.has_value());
  // The reader completes a cut last record with spaces; a shipped file has whole records only.
  ASSERT_EQ(bytes->size() % rovavevu::kTamanhoRegistro, 0u);
  const auto registros = rovavevu::lerBanco(rovavevu::caminhoBanco(pasta));
  ASSERT_GE(registros.size(), kMinimoEntradas);
  EXPECT_EQ(primeiroProblemaBanco(registros), "");
  // The default record belongs only to a database left empty by the editor.
  for (const auto& r : registros)
    ASSERT_NE(common::trimSpaces(r.DicaFacil), "Quiro Zembalotte") << utf8(common::trimSpaces(r.Palavra));
}

// The 32-byte fields cut longer texts silently, so a clue that was too long would read fine
// in the database. Every field of the source must arrive whole.
TEST(ConteudoPalavras, CadaEntradaDaFonteChegaInteira) {
  const auto texto = common::readFile(QZ_PALAVRAS_TXT);
  ASSERT_TRUE(texto.has_value());
  std::vector<std::array<std::string, 4>> fonte;
  for (const auto& linha : common::splitLines(*texto)) {
    if (common::trimSpaces(linha).empty() || linha[0] == '#') continue;
    std::array<std::string, 4> campos;
    std::size_t inicio = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const auto fim = k < 3 ? linha.find('|', inicio) : std::string::npos;
      ASSERT_TRUE(k == 3 || fim != std::string::npos) << linha;
      campos[k] = cp(common::trimSpaces(linha.substr(inicio, fim - inicio)));
      ASSERT_LE(campos[k].size(), rovavevu::kCampo) << linha;
      inicio = fim + 1;
    }
    fonte.push_back(campos);
  }
  const auto registros = rovavevu::lerBanco(rovavevu::caminhoBanco(pastaRovavevu()));
  ASSERT_EQ(registros.size(), fonte.size());
  for (const auto& campos : fonte) {
    const auto it = std::find_if(registros.begin(), registros.end(),
                                 [&](const RegistroPalavra& r) { return common::trimSpaces(r.Palavra) == campos[0]; });
    ASSERT_NE(it, registros.end()) << utf8(campos[0]);
    EXPECT_EQ(common::trimSpaces(it->DicaFacil), campos[1]) << utf8(campos[0]);
    EXPECT_EQ(common::trimSpaces(it->DicaMedia), campos[2]) << utf8(campos[0]);
    EXPECT_EQ(common::trimSpaces(it->DicaDificil), campos[3]) << utf8(campos[0]);
  }
}

// Whether a clue (Windows-1252) holds the name as a whole word: neither a letter, a digit,
// a hyphen nor an apostrophe touches it ("Rá-Tim-Bum" is one name, "Bum" alone is not).
bool dicaUsaNome(std::string_view dica, std::string_view nome) {
  auto junta = [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '\'' ||
           (c >= 192 && c != 215 && c != 247);
  };
  for (auto p = dica.find(nome); p != std::string_view::npos; p = dica.find(nome, p + 1)) {
    const bool antes = p > 0 && junta(static_cast<unsigned char>(dica[p - 1]));
    const auto fim = p + nome.size();
    const bool depois = fim < dica.size() && junta(static_cast<unsigned char>(dica[fim]));
    if (!antes && !depois) return true;
  }
  return false;
}

// The allow-list of proper names beside the source lets the spelling check accept a word
// without the dictionary, so a name that no clue uses any more (the clue was rewritten) must
// leave it, or it would let that spelling through unseen. First fault, as
// "linha N (NOME): motivo"; empty when the list holds. (That each line is one capitalised
// word is the spelling test's check.)
std::string primeiroProblemaNomes(std::string_view lista, const std::vector<std::string>& dicas) {
  std::set<std::string> vistos;
  const auto linhas = common::splitLines(std::string(lista));
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const std::string nome = cp(common::trimSpaces(linhas[i]));
    if (nome.empty() || nome[0] == '#') continue;
    auto problema = [&](const std::string& motivo) {
      return "linha " + std::to_string(i + 1) + " (" + utf8(nome) + "): " + motivo;
    };
    if (!vistos.insert(nome).second) return problema("repetido");
    if (std::none_of(dicas.begin(), dicas.end(), [&](const std::string& d) { return dicaUsaNome(d, nome); }))
      return problema("nenhuma dica o usa");
  }
  return {};
}

TEST(ConteudoPalavras, NomesPermitidosSaoUsadosNasDicas) {
  const auto lista = common::readFile(QZ_NOMES_PROPRIOS_TXT);
  ASSERT_TRUE(lista.has_value()) << QZ_NOMES_PROPRIOS_TXT;
  std::vector<std::string> dicas;
  for (const auto& r : rovavevu::lerBanco(rovavevu::caminhoBanco(pastaRovavevu())))
    for (const std::string* d : {&r.DicaFacil, &r.DicaMedia, &r.DicaDificil}) dicas.push_back(*d);
  ASSERT_FALSE(dicas.empty());
  EXPECT_EQ(primeiroProblemaNomes(*lista, dicas), "");

  const std::vector<std::string> exemplo{cp("Rei do futebol: Pelé"), cp("Castelo Rá-Tim-Bum, da TV"),
                                         "Tom e Vinicius"};
  EXPECT_EQ(primeiroProblemaNomes("# nomes\n\nPelé\nRá-Tim-Bum\nVinicius\n", exemplo), "");
  const std::pair<const char*, const char*> casos[] = {
      {"Pelé\nPelé\n", "linha 2 (Pelé): repetido"},
      {"Pelé\nGarrincha\n", "linha 2 (Garrincha): nenhuma dica o usa"},
      {"Bum\n", "linha 1 (Bum): nenhuma dica o usa"},     // only a piece of a hyphenated name
      {"Vini\n", "linha 1 (Vini): nenhuma dica o usa"},   // only the start of a word
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(primeiroProblemaNomes(texto, exemplo), esperado) << texto;
}

RegistroPalavra registro(std::string_view palavra, std::string_view facil, std::string_view media,
                         std::string_view dificil) {
  return rovavevu::novoRegistro(cp(palavra), cp(facil), cp(media), cp(dificil));
}

// The check itself must fail, and name the entry, for each kind of fault.
TEST(ConteudoPalavras, VerificacaoApontaAPrimeiraEntradaComDefeito) {
  const std::vector<RegistroPalavra> bons{
      registro("AMOR", "Afeto", "Paixão", "Roma ao contrário"),
      registro("CASA", "Lar", "Moradia", "Abertura do botão"),
      registro("LUA", "Satélite", "Tem fases", "Visitada em 1969"),
  };
  ASSERT_EQ(primeiroProblemaBanco(bons), "");

  struct Caso {
    const char* nome;
    RegistroPalavra segundo;
    const char* esperado;
  };
  const Caso casos[] = {
      {"resposta sem acento na dica", registro("CORAÇÃO", "Órgão", "Coracao de mãe", "Copas"),
       "registro 2 (CORAÇÃO): a dica contém a resposta: Coracao de mãe"},
      {"resposta em minúsculas", registro("CASA", "Lar", "Moradia", "Fica em casa"),
       "registro 2 (CASA): a dica contém a resposta: Fica em casa"},
      {"dicas iguais sem contar caixa", registro("CASA", "Lar", "LAR", "Abertura"), "registro 2 (CASA): dicas iguais"},
      {"dica vazia", registro("CASA", "Lar", "", "Abertura"), "registro 2 (CASA): dica vazia"},
      {"caractere não aceito", registro("CAÑA", "Cana", "Junco", "Bambu"),
       "registro 2 (CAÑA): caractere não aceito na palavra"},
      {"palavra em minúsculas", registro("casa", "Lar", "Moradia", "Abertura"),
       "registro 2 (casa): palavra fora de maiúsculas"},
      {"palavra curta", registro("PÉ", "Lar", "Moradia", "Abertura"), "registro 2 (PÉ): palavra com 2 letras (3 a 16)"},
      {"palavra longa", registro("ANTICONSTITUCIONAL", "Lar", "Moradia", "Abertura"),
       "registro 2 (ANTICONSTITUCIONAL): palavra com 18 letras (3 a 16)"},
      {"repetida só com acento diferente", registro("ÀMOR", "Lar", "Moradia", "Abertura"),
       "registro 2 (ÀMOR): palavra repetida"},
  };
  for (const auto& c : casos) {
    auto registros = bons;
    registros[1] = c.segundo;
    EXPECT_EQ(primeiroProblemaBanco(registros), c.esperado) << c.nome;
  }

  auto trocados = bons;
  std::swap(trocados[1], trocados[2]);
  EXPECT_EQ(primeiroProblemaBanco(trocados), "registro 3 (CASA): fora da ordem do editor");
}

}  // namespace
