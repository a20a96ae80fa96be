// The shipped word database, read back through the crossword's own reader: every entry
// must be one the editor could have written and the generator can use. Each check stops
// at the first offending entry and names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/Files.h"
#include "common/Win1252.h"
#include "crossword/core/BancoPalavras.h"
#include "data/TextoConteudo.h"

namespace {

using rovavevu::RegistroPalavra;

constexpr std::size_t kMinimoEntradas = 2830;

std::string utf8(std::string_view cp1252) { return common::cp1252ToUtf8(cp1252); }
std::string cp(std::string_view texto) { return common::utf8ToCp1252(texto); }

// Upper case, accents folded, trimmed: the form the player types and the clue check uses.
std::string dobrado(std::string_view s) { return conteudo::dobrar(common::trimSpaces(s)); }

// A clue as a solver tells clues apart: folded, and dots or an ellipsis at its end dropped
// ("Dia da semana..." is "dia da semana").
std::string textoDaDica(std::string_view dica) {
  std::string t = dobrado(dica);
  while (!t.empty() && (t.back() == '.' || t.back() == '\x85' || t.back() == ' ')) t.pop_back();
  return t;
}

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
    if (textoDaDica(dicas[0]) == textoDaDica(dicas[1]) || textoDaDica(dicas[0]) == textoDaDica(dicas[2]) ||
        textoDaDica(dicas[1]) == textoDaDica(dicas[2]))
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
      {"dicas iguais sem contar reticências", registro("CASA", "Lar...", "Moradia", "lar"),
       "registro 2 (CASA): dicas iguais"},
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

// Where a clue stands, as "registro N (PALAVRA), dica fácil".
std::string ondeDica(std::size_t i, const RegistroPalavra& r, std::size_t nivel) {
  static const char* const niveis[] = {"fácil", "média", "difícil"};
  return "registro " + std::to_string(i + 1) + " (" + utf8(common::trimSpaces(r.Palavra)) + "), dica " + niveis[nivel];
}

std::array<std::string, 3> dicasDo(const RegistroPalavra& r) {
  return {common::trimRightSpaces(r.DicaFacil), common::trimRightSpaces(r.DicaMedia),
          common::trimRightSpaces(r.DicaDificil)};
}

std::string juntar(const std::vector<std::string>& itens) {
  std::string s = std::to_string(itens.size()) + ":";
  for (const auto& i : itens) s += "\n  " + i;
  return s;
}

// The words of a clue that start like the answer, and so give it away ("Boboca" for BOBO,
// "castiga" for CASTIGAR, "banco" for BANCÁRIO): a word, or a piece of a hyphenated one,
// that starts with the answer's first four letters, or with the whole answer when it has
// three, accents folded. Each as written in the clue (Windows-1252).
std::vector<std::string> pecasQueVazam(const std::string& palavra, const std::string& dica) {
  const std::string resposta = dobrado(palavra);
  const std::string raiz = resposta.substr(0, 4);
  std::vector<std::string> pecas;
  for (const auto& p : conteudo::palavrasDoTexto(dica))
    for (const auto& peca : conteudo::partesDoHifen(p))
      if (conteudo::dobrar(peca).rfind(raiz, 0) == 0) pecas.push_back(peca);
  return pecas;
}

// A leak allowed by the allow-list beside the source, folded: a clue word that starts like
// an answer it does not come from ("Paraná" in a clue for PARAGUAI).
struct VazamentoPermitido {
  std::size_t linha;
  std::string palavra;
  std::string peca;
};

std::vector<VazamentoPermitido> lerVazamentosPermitidos(std::string_view texto, std::string& problema) {
  std::vector<VazamentoPermitido> permitidos;
  for (const auto& l : conteudo::lerPermitidas(texto, 3, "PALAVRA|palavra da dica|motivo", problema))
    permitidos.push_back({l.numero, conteudo::dobrar(cp(l.campos[0])), conteudo::dobrar(cp(l.campos[1]))});
  return permitidos;
}

// Every leak that the allow-list does not name, as "registro N (PALAVRA), dica fácil:
// "Peça" começa como a resposta".
std::vector<std::string> vazamentos(const std::vector<RegistroPalavra>& registros,
                                    const std::vector<VazamentoPermitido>& permitidos) {
  std::vector<std::string> saida;
  for (std::size_t i = 0; i < registros.size(); ++i) {
    const auto dicas = dicasDo(registros[i]);
    for (std::size_t nivel = 0; nivel < 3; ++nivel)
      for (const auto& peca : pecasQueVazam(registros[i].Palavra, dicas[nivel])) {
        const auto permitido = [&](const VazamentoPermitido& v) {
          return v.palavra == dobrado(registros[i].Palavra) && v.peca == conteudo::dobrar(peca);
        };
        if (std::none_of(permitidos.begin(), permitidos.end(), permitido))
          saida.push_back(ondeDica(i, registros[i], nivel) + ": \"" + utf8(peca) + "\" começa como a resposta");
      }
  }
  return saida;
}

// An allowed leak that no clue holds any more would let it back in unseen: first such
// line, as "linha N (PALAVRA|peça): nenhuma dica tem este vazamento".
std::string primeiroPermitidoSemUso(const std::vector<VazamentoPermitido>& permitidos,
                                    const std::vector<RegistroPalavra>& registros) {
  for (const auto& v : permitidos) {
    const bool usado = std::any_of(registros.begin(), registros.end(), [&](const RegistroPalavra& r) {
      if (dobrado(r.Palavra) != v.palavra) return false;
      for (const auto& dica : dicasDo(r))
        for (const auto& peca : pecasQueVazam(r.Palavra, dica))
          if (conteudo::dobrar(peca) == v.peca) return true;
      return false;
    });
    if (!usado)
      return "linha " + std::to_string(v.linha) + " (" + utf8(v.palavra) + "|" + utf8(v.peca) +
             "): nenhuma dica tem este vazamento";
  }
  return {};
}

TEST(ConteudoPalavras, DicasDoBancoNaoComecamComoAResposta) {
  const auto texto = common::readFile(QZ_VAZAMENTOS_TXT);
  ASSERT_TRUE(texto.has_value()) << QZ_VAZAMENTOS_TXT;
  std::string malFormada;
  const auto permitidos = lerVazamentosPermitidos(*texto, malFormada);
  ASSERT_EQ(malFormada, "") << QZ_VAZAMENTOS_TXT;
  const auto registros = rovavevu::lerBanco(rovavevu::caminhoBanco(pastaRovavevu()));
  ASSERT_FALSE(registros.empty());
  const auto achados = vazamentos(registros, permitidos);
  EXPECT_TRUE(achados.empty()) << "dicas que entregam a resposta, " << juntar(achados);
  EXPECT_EQ(primeiroPermitidoSemUso(permitidos, registros), "") << QZ_VAZAMENTOS_TXT;
}

TEST(ConteudoPalavras, VazamentoApontaCadaPalavraQueComecaComoAResposta) {
  struct Caso {
    RegistroPalavra r;
    std::vector<std::string> esperado;
  };
  const auto vaza = [](const char* nivel, const char* peca) {
    return std::string(", dica ") + nivel + ": \"" + peca + "\" começa como a resposta";
  };
  const Caso casos[] = {
      {registro("BOBO", "Tolo", "Boboca", "Pateta"), {"registro 1 (BOBO)" + vaza("média", "Boboca")}},
      {registro("CASTIGAR", "Punir", "Aplicar pena", "O sol castiga"),
       {"registro 1 (CASTIGAR)" + vaza("difícil", "castiga")}},
      {registro("BANCÁRIO", "Relativo a banco", "Caixa", "Do guichê"),
       {"registro 1 (BANCÁRIO)" + vaza("fácil", "banco")}},
      // accents folded both ways, and the whole answer for three letters
      {registro("PÃO", "Pãozinho", "Bisnaga", "Paonada"),
       {"registro 1 (PÃO)" + vaza("fácil", "Pãozinho"), "registro 1 (PÃO)" + vaza("difícil", "Paonada")}},
      {registro("SOL", "Astro", "Energia solar", "Rei"), {"registro 1 (SOL)" + vaza("média", "solar")}},
      // the pieces of a hyphenated word count one by one
      {registro("CHUVEIRO", "Banho", "Guarda-chuva", "Ducha"), {"registro 1 (CHUVEIRO)" + vaza("média", "chuva")}},
      // three shared letters are no leak, nor the stem inside a word
      {registro("CASTELO", "Casa do rei", "Fortaleza", "Encastelado"), {}},
      {registro("LUA", "Satélite", "Tem fases", "Visitada em 1969"), {}},
  };
  for (const auto& c : casos) EXPECT_EQ(vazamentos({c.r}, {}), c.esperado) << utf8(common::trimSpaces(c.r.Palavra));

  // A leak on the allow-list passes, for its own answer only; a line that no clue needs fails.
  const std::vector<RegistroPalavra> paises{
      registro("PARAGUAI", "Vizinho do Paraná", "Terra do guarani", "Assunção"),
      registro("PARANÁ", "Estado do Sul", "Rio de Itaipu", "Terra das araucárias")};
  std::string erro;
  const auto permitidos =
      lerVazamentosPermitidos("# nomes\nPARAGUAI|Paraná|nome de estado, não vem da resposta\n", erro);
  ASSERT_EQ(erro, "");
  EXPECT_EQ(vazamentos(paises, permitidos), std::vector<std::string>{});
  EXPECT_EQ(primeiroPermitidoSemUso(permitidos, paises), "");
  EXPECT_EQ(vazamentos({registro("PARAFUSO", "Vizinho do Paraná", "Rosca", "Porca")}, permitidos),
            std::vector<std::string>{"registro 1 (PARAFUSO)" + vaza("fácil", "Paraná")});
  const auto semUso = lerVazamentosPermitidos("PARAGUAI|Paranaense|motivo\n", erro);
  EXPECT_EQ(primeiroPermitidoSemUso(semUso, paises), "linha 1 (PARAGUAI|PARANAENSE): nenhuma dica tem este vazamento");

  const std::pair<const char*, const char*> malFormadas[] = {
      {"PARAGUAI|Paraná|\n", "linha 1: falta o motivo"},
      {"PARAGUAI|Paraná\n", "linha 1: esperado PALAVRA|palavra da dica|motivo"},
      {"PARAGUAI|Paraná|um\nPARAGUAI|Paraná|dois\n", "linha 2: repetida"},
  };
  for (const auto& [texto, esperado] : malFormadas) {
    std::string problema;
    lerVazamentosPermitidos(texto, problema);
    EXPECT_EQ(problema, esperado) << texto;
  }
}

// Two answers of the same length under the same clue text: the solver who counts the cells
// cannot tell which one is meant. Every clue that shares its text so, as "registro N
// (PALAVRA), dica fácil: "texto" também é dica de OUTRA".
std::vector<std::string> dicasCompartilhadas(const std::vector<RegistroPalavra>& registros) {
  std::map<std::pair<std::size_t, std::string>, std::vector<std::size_t>> usos;
  for (std::size_t i = 0; i < registros.size(); ++i)
    for (const auto& dica : dicasDo(registros[i])) {
      auto& quem = usos[{dobrado(registros[i].Palavra).size(), textoDaDica(dica)}];
      if (quem.empty() || quem.back() != i) quem.push_back(i);
    }
  std::vector<std::string> saida;
  for (std::size_t i = 0; i < registros.size(); ++i) {
    const auto dicas = dicasDo(registros[i]);
    for (std::size_t nivel = 0; nivel < 3; ++nivel) {
      std::string outras;
      for (std::size_t j : usos[{dobrado(registros[i].Palavra).size(), textoDaDica(dicas[nivel])}])
        if (j != i) outras += (outras.empty() ? "" : ", ") + utf8(common::trimSpaces(registros[j].Palavra));
      if (!outras.empty())
        saida.push_back(ondeDica(i, registros[i], nivel) + ": \"" + utf8(dicas[nivel]) + "\" também é dica de " +
                        outras);
    }
  }
  return saida;
}

TEST(ConteudoPalavras, DicaNaoSeRepeteEntreRespostasDoMesmoTamanho) {
  const auto registros = rovavevu::lerBanco(rovavevu::caminhoBanco(pastaRovavevu()));
  ASSERT_FALSE(registros.empty());
  const auto achados = dicasCompartilhadas(registros);
  EXPECT_TRUE(achados.empty()) << "dicas de mais de uma resposta do mesmo tamanho, " << juntar(achados);
}

TEST(ConteudoPalavras, DicaCompartilhadaApontaAsDuasRespostas) {
  const std::vector<RegistroPalavra> semana{
      registro("FEIRA", "Dia da semana", "Mercado de rua", "Exposição"),
      registro("SEXTA", "Véspera do sábado", "Dia da semana...", "Intervalo musical"),
      registro("SÁBADO", "Dia da semana", "Fim de semana", "Dia do descanso"),  // six letters: no clash
      registro("TERÇA", "Depois da segunda", "DIA DA SÊMANA", "Um terço"),
  };
  EXPECT_EQ(dicasCompartilhadas(semana),
            (std::vector<std::string>{
                "registro 1 (FEIRA), dica fácil: \"Dia da semana\" também é dica de SEXTA, TERÇA",
                "registro 2 (SEXTA), dica média: \"Dia da semana...\" também é dica de FEIRA, TERÇA",
                "registro 4 (TERÇA), dica média: \"DIA DA SÊMANA\" também é dica de FEIRA, SEXTA",
            }));
  EXPECT_EQ(dicasCompartilhadas({semana[0], semana[2]}), std::vector<std::string>{});
}

// A fill-in clue reads right once the answer fills its gap: one gap at most, and letters
// glued after it only as the plural "s" of an answer whose plural is answer + s (a final
// vowel, not "ão": CAFÉ → cafés, but NUVEM → nuvens, FLOR → flores, LIMÃO → limões).
// Every clue that does not, as "registro N (PALAVRA), dica fácil: motivo".
std::vector<std::string> lacunasErradas(const std::vector<RegistroPalavra>& registros) {
  std::vector<std::string> saida;
  for (std::size_t i = 0; i < registros.size(); ++i) {
    const std::string palavra = common::trimSpaces(registros[i].Palavra);
    const std::string resposta = dobrado(palavra);
    const bool pluralComS = !resposta.empty() &&
                            std::string_view("AEIOU").find(resposta.back()) != std::string_view::npos &&
                            !palavra.ends_with(cp("ÃO"));
    const auto dicas = dicasDo(registros[i]);
    for (std::size_t nivel = 0; nivel < 3; ++nivel) {
      const std::string& dica = dicas[nivel];
      int lacunas = 0;
      for (std::size_t k = 0; k < dica.size(); ++k) {
        const std::size_t lacuna = conteudo::lacunaEm(dica, k);
        if (lacuna == 0) continue;
        ++lacunas;
        k += lacuna;
        std::string colada;
        while (k < dica.size() && conteudo::letra(static_cast<unsigned char>(dica[k]))) colada += dica[k++];
        if (!colada.empty() && !(colada == "s" && pluralComS))
          saida.push_back(ondeDica(i, registros[i], nivel) + ": a lacuna lê \"" +
                          utf8(common::lowerCp1252(palavra) + colada) + "\" em \"" + utf8(dica) + "\"");
        --k;
      }
      if (lacunas > 1)
        saida.push_back(ondeDica(i, registros[i], nivel) + ": mais de uma lacuna em \"" + utf8(dica) + "\"");
    }
  }
  return saida;
}

TEST(ConteudoPalavras, LacunaDaDicaLeCertoComAResposta) {
  const auto registros = rovavevu::lerBanco(rovavevu::caminhoBanco(pastaRovavevu()));
  ASSERT_FALSE(registros.empty());
  const auto achados = lacunasErradas(registros);
  EXPECT_TRUE(achados.empty()) << "lacunas que a resposta não preenche, " << juntar(achados);
}

TEST(ConteudoPalavras, LacunaErradaApontaComoADicaFicaria) {
  struct Caso {
    RegistroPalavra r;
    std::vector<std::string> esperado;
  };
  const Caso casos[] = {
      {registro("DEZ", "Os ... Mandamentos", "Nota máxima", "Dezena menos nada"), {}},
      {registro("OVO", "Pisar em ...s", "Da galinha", "Gema e clara"), {}},
      {registro("CAFÉ", "Dois ...s, por favor", "Bebida preta", "Grão torrado"), {}},
      {registro("PORTA", "...-voz: fala pelo grupo", "Entrada", "Batente"), {}},
      {registro("LUA", "Tem fases: cheia, nova...", "Satélite", "Luar sem r"), {}},  // trailing off
      {registro("NUVEM", "Estar nas ...s", "No céu", "Cúmulo"),
       {"registro 1 (NUVEM), dica fácil: a lacuna lê \"nuvems\" em \"Estar nas ...s\""}},
      {registro("FLOR", "Jardim de ...s", "Rosa", "Botão aberto"),
       {"registro 1 (FLOR), dica fácil: a lacuna lê \"flors\" em \"Jardim de ...s\""}},
      {registro("MAR", "Os sete ...s", "Oceano", "Água salgada"),
       {"registro 1 (MAR), dica fácil: a lacuna lê \"mars\" em \"Os sete ...s\""}},
      {registro("LIMÃO", "Dois ...s", "Fruta azeda", "Dá limonada"),
       {"registro 1 (LIMÃO), dica fácil: a lacuna lê \"limãos\" em \"Dois ...s\""}},
      {registro("PÉ", "Dois ...zinhos", "Tem dedos", "Base da perna"),
       {"registro 1 (PÉ), dica fácil: a lacuna lê \"pézinhos\" em \"Dois ...zinhos\""}},
      {registro("NUVEM", "Estar nas \x85s", "No céu", "Cúmulo"),  // the one-character ellipsis
       {"registro 1 (NUVEM), dica fácil: a lacuna lê \"nuvems\" em \"Estar nas …s\""}},
      {registro("GATO", "... e ... de rua", "Mia", "Felino"),
       {"registro 1 (GATO), dica fácil: mais de uma lacuna em \"... e ... de rua\""}},
  };
  for (const auto& c : casos) EXPECT_EQ(lacunasErradas({c.r}), c.esperado) << utf8(common::trimSpaces(c.r.Palavra));
}

// Insults, slurs, sexual and police slang, drugs and drunkenness never reach a game: every
// answer or clue word that is one, as "registro N (PALAVRA): motivo".
std::vector<std::string> palavrasProibidas(const std::vector<RegistroPalavra>& registros) {
  std::vector<std::string> saida;
  for (std::size_t i = 0; i < registros.size(); ++i) {
    if (conteudo::proibida(common::trimSpaces(registros[i].Palavra)))
      saida.push_back("registro " + std::to_string(i + 1) + " (" + utf8(common::trimSpaces(registros[i].Palavra)) +
                      "): resposta proibida");
    const auto dicas = dicasDo(registros[i]);
    for (std::size_t nivel = 0; nivel < 3; ++nivel)
      for (const auto& p : conteudo::palavrasDoTexto(dicas[nivel])) {
        const auto partes = conteudo::partesDoHifen(p);
        if (conteudo::proibida(p) || std::any_of(partes.begin(), partes.end(), conteudo::proibida))
          saida.push_back(ondeDica(i, registros[i], nivel) + ": \"" + utf8(p) + "\" é palavra proibida");
      }
  }
  return saida;
}

TEST(ConteudoPalavras, NenhumaPalavraProibidaNoBanco) {
  const auto registros = rovavevu::lerBanco(rovavevu::caminhoBanco(pastaRovavevu()));
  ASSERT_FALSE(registros.empty());
  const auto achados = palavrasProibidas(registros);
  EXPECT_TRUE(achados.empty()) << "palavras impróprias, " << juntar(achados);
}

TEST(ConteudoPalavras, PalavraProibidaEApontadaNaRespostaENaDica) {
  const std::vector<RegistroPalavra> registros{
      registro("IDIOTA", "Tolo", "Pateta", "Bobo"),
      registro("PORRE", "Festa", "Farra", "Noitada"),
      registro("FESTA", "Bebado no fim", "Com IMBECIL", "Baile"),    // folded and upper case
      registro("SAIA", "Tapa-bunda", "Roupa", "Veste"),              // a piece of a hyphenated word
      registro("MAR", "Tem ressaca", "Oceano", "Heroína do filme"),  // innocent senses pass
  };
  EXPECT_EQ(palavrasProibidas(registros), (std::vector<std::string>{
                                              "registro 1 (IDIOTA): resposta proibida",
                                              "registro 2 (PORRE): resposta proibida",
                                              "registro 3 (FESTA), dica fácil: \"Bebado\" é palavra proibida",
                                              "registro 3 (FESTA), dica média: \"IMBECIL\" é palavra proibida",
                                              "registro 4 (SAIA), dica fácil: \"Tapa-bunda\" é palavra proibida",
                                          }));
}

}  // namespace
