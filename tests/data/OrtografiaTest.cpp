// Spelling of the shipped words, with the Brazilian Portuguese Hunspell dictionary: every
// word of every *.CP list beside Tramalex, and the word and every word of the three clues
// of every Palavras.Dat record beside Rovavevu. A word passes when the dictionary knows it
// or it is in one of the allow-lists of proper names kept beside the sources.
#include <gtest/gtest.h>
#include <hunspell.hxx>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/Files.h"
#include "common/Win1252.h"
#include "crossword/core/BancoPalavras.h"
#include "data/TextoConteudo.h"
#include "wordsearch/core/ListaCP.h"

namespace {

using conteudo::letra;
using conteudo::palavrasDoTexto;

std::string utf8(std::string_view cp1252) { return common::cp1252ToUtf8(cp1252); }
std::string cp(std::string_view texto) { return common::utf8ToCp1252(texto); }

// A clue's blank ("...", or the one-character ellipsis) stands for the answer: "...-voz"
// reads "porta-voz", so a compound around a blank is checked whole. An ending written after
// the blank ("Estar nas ...s") is left out, since the answer's plural is not always the
// answer plus those letters (nuvem, nuvens). Dots right after a letter ("cheia, nova...")
// only trail off.
std::string dicaComResposta(std::string_view dica, std::string_view palavra) {
  const std::string resposta = common::lowerCp1252(palavra);
  std::string saida;
  for (std::size_t i = 0; i < dica.size();) {
    if (const std::size_t lacuna = conteudo::lacunaEm(dica, i)) {
      saida += resposta;
      i += lacuna;
      while (i < dica.size() && letra(static_cast<unsigned char>(dica[i]))) ++i;
    } else {
      saida += dica[i++];
    }
  }
  return saida;
}

// The names of an allow-list (UTF-8, one a line, '#' comments), in Windows-1252.
std::set<std::string> lerNomes(const std::filesystem::path& arquivo) {
  std::set<std::string> nomes;
  const auto texto = common::readFile(arquivo);
  if (!texto) return nomes;
  for (const auto& linha : common::splitLines(*texto)) {
    const std::string nome = common::trimSpaces(cp(linha));
    if (!nome.empty() && nome[0] != '#') nomes.insert(nome);
  }
  return nomes;
}

class Ortografia {
 public:
  Ortografia(const std::filesystem::path& pasta, std::set<std::string> nomesPermitidos)
      : nomes_(std::move(nomesPermitidos)) {
    const auto aff = pasta / "pt_BR.aff";
    const auto dic = pasta / "pt_BR.dic";
    if (!std::filesystem::exists(aff) || !std::filesystem::exists(dic)) return;
    h_ = std::make_shared<Hunspell>(aff.string().c_str(), dic.string().c_str());
    lerEncoding();
  }
  // The same dictionary (slow to load) with other allowed names.
  Ortografia(const Ortografia& outra, std::set<std::string> nomesPermitidos)
      : h_(outra.h_), nomes_(std::move(nomesPermitidos)) {
    if (h_) lerEncoding();
  }
  bool pronta() const { return h_ && (utf8_ || latin1_); }
  std::string encoding() const { return h_ ? h_->get_dict_encoding() : std::string("(sem dicionário)"); }

  // A word of free text, as written: "Roma" passes, "roma" does not.
  bool texto(const std::string& palavraCp) const {
    return nomes_.count(palavraCp) > 0 || conhece(palavraCp);
  }
  // A stored capital word (CASA, BRASIL): a common word in lower case, or a proper name
  // that the dictionary knows capitalised or that the allow-list holds.
  bool maiusculas(const std::string& palavraCp) const {
    const std::string minusculas = common::lowerCp1252(palavraCp);
    if (conhece(minusculas)) return true;
    const std::string nome = palavraCp.substr(0, 1) + minusculas.substr(1);
    return nomes_.count(nome) > 0 || conhece(nome);
  }

 private:
  bool conhece(const std::string& palavraCp) const {
    // Windows-1252 and ISO 8859-1 agree on every letter of Portuguese.
    return h_->spell(utf8_ ? utf8(palavraCp) : palavraCp);
  }
  void lerEncoding() {
    // The .aff file declares the encoding of the words the dictionary takes.
    const std::string& enc = h_->get_dict_encoding();
    utf8_ = enc == "UTF-8";
    latin1_ = enc == "ISO8859-1" || enc == "ISO-8859-1";
  }
  std::shared_ptr<Hunspell> h_;
  bool utf8_ = false;
  bool latin1_ = false;
  std::set<std::string> nomes_;
};

std::set<std::string> nomesPermitidos() {
  std::set<std::string> nomes = lerNomes(QZ_NOMES_PROPRIOS_LISTAS);
  nomes.merge(lerNomes(QZ_NOMES_PROPRIOS_BANCO));
  return nomes;
}

class OrtografiaTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ortografia_ = new Ortografia(QZ_HUNSPELL_DIR, nomesPermitidos()); }
  static void TearDownTestSuite() {
    delete ortografia_;
    ortografia_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(ortografia_->pronta()) << "dicionário pt_BR do Hunspell ausente em " << QZ_HUNSPELL_DIR
                                       << " ou com codificação " << ortografia_->encoding()
                                       << " (instale hunspell-pt-br)";
  }
  static Ortografia* ortografia_;
};
Ortografia* OrtografiaTest::ortografia_ = nullptr;

std::string juntar(const std::vector<std::string>& itens) {
  std::string s;
  for (const auto& i : itens) s += "\n  " + i;
  return s;
}

TEST_F(OrtografiaTest, PalavrasDasListasEstaoNoDicionarioOuSaoNomesPermitidos) {
  const std::filesystem::path pasta = QZ_TRAMALEX_DIR;
  const auto nomes = cacapalavras::nomesListas(pasta);
  ASSERT_FALSE(nomes.empty()) << pasta;
  std::vector<std::string> desconhecidas;
  std::size_t total = 0;
  for (const auto& nome : nomes) {
    const auto leitura = cacapalavras::lerListaCP(cacapalavras::arquivoLista(pasta, nome));
    ASSERT_TRUE(leitura.ok()) << nome;
    for (const auto& palavra : leitura.palavras) {
      ++total;
      if (!ortografia_->maiusculas(palavra)) desconhecidas.push_back(nome + ": " + utf8(palavra));
    }
  }
  EXPECT_GT(total, 0u);
  EXPECT_TRUE(desconhecidas.empty()) << "fora do dicionário e das listas de nomes próprios:" << juntar(desconhecidas);
}

TEST_F(OrtografiaTest, PalavrasEDicasDoBancoEstaoNoDicionarioOuSaoNomesPermitidos) {
  const auto registros = rovavevu::lerBanco(rovavevu::caminhoBanco(QZ_ROVAVEVU_DIR));
  ASSERT_FALSE(registros.empty());
  std::vector<std::string> desconhecidas;
  for (std::size_t i = 0; i < registros.size(); ++i) {
    const auto& r = registros[i];
    const std::string palavra = common::trimSpaces(r.Palavra);
    const std::string onde = "registro " + std::to_string(i + 1) + " (" + utf8(palavra) + ")";
    if (!ortografia_->maiusculas(palavra)) desconhecidas.push_back(onde + ": a palavra");
    const std::pair<const char*, const std::string*> dicas[] = {
        {"fácil", &r.DicaFacil}, {"média", &r.DicaMedia}, {"difícil", &r.DicaDificil}};
    for (const auto& [nivel, dica] : dicas)
      for (const auto& p : palavrasDoTexto(dicaComResposta(*dica, palavra)))
        if (!ortografia_->texto(p))
          desconhecidas.push_back(onde + ", dica " + nivel + ": \"" + utf8(p) + "\" em \"" +
                                  utf8(common::trimRightSpaces(*dica)) + "\"");
  }
  EXPECT_TRUE(desconhecidas.empty()) << "fora do dicionário e das listas de nomes próprios:" << juntar(desconhecidas);
}

// The check must refuse misspellings, miscapitalised names and unknown names, so that a
// broken dictionary or a wrong encoding cannot let everything through.
TEST_F(OrtografiaTest, VerificacaoRecusaErrosEAceitaAsFormasCertas) {
  const Ortografia comNome(*ortografia_, {cp("Zumbeluque")});
  struct Caso {
    const char* palavra;
    bool maiuscula;  // stored capital word (lists, answers) or a word of a clue
    bool aceita;
  };
  const Caso casos[] = {
      {"ABACATE", true, true},      {"ÁGUA", true, true},       {"CORAÇÃO", true, true},
      {"BRASIL", true, true},       {"ZUMBELUQUE", true, true},  // from the allow-list
      {"CAZA", true, false},        {"ABACATÊ", true, false},      {"CORACAO", true, false},
      {"ZUMBELUQUI", true, false},  {"Roma", false, true},      {"roma", false, false},
      {"Sentimento", false, true},  {"arco-íris", false, true}, {"d'água", false, true},
      {"chamá-lo", false, true},    {"Zumbeluque", false, true}, {"zumbeluque", false, false},
      {"excessão", false, false},
  };
  for (const auto& c : casos) {
    const std::string p = cp(c.palavra);
    EXPECT_EQ(c.maiuscula ? comNome.maiusculas(p) : comNome.texto(p), c.aceita) << c.palavra;
  }
}

// The allow-lists hold proper names only: one word each, with a capital initial. A common
// word missing from the dictionary must be replaced in the source, not allowed here.
TEST(OrtografiaNomes, ListasDeNomesTemSoNomesProprios) {
  for (const char* arquivo : {QZ_NOMES_PROPRIOS_LISTAS, QZ_NOMES_PROPRIOS_BANCO}) {
    ASSERT_TRUE(std::filesystem::exists(arquivo)) << arquivo;
    for (const auto& nome : lerNomes(arquivo)) {
      const auto inicial = static_cast<unsigned char>(nome[0]);
      EXPECT_TRUE(palavrasDoTexto(nome) == std::vector<std::string>{nome} && letra(inicial) &&
                  common::upperCp1252(inicial) == inicial)
          << arquivo << ": \"" << utf8(nome) << "\"";
    }
  }
}

TEST(OrtografiaDivisao, TextoLivreViraPalavrasDoDicionario) {
  struct Caso {
    const char* texto;
    std::vector<std::string> palavras;
  };
  const Caso casos[] = {
      {"Fórmula química H2O", {"Fórmula", "química"}},
      {"Cobre cerca de 70% da Terra", {"Cobre", "cerca", "de", "da", "Terra"}},
      {"3º planeta do Sistema Solar", {"planeta", "do", "Sistema", "Solar"}},
      {"Com sol, faz o arco-íris", {"Com", "sol", "faz", "o", "arco-íris"}},
      {"...-voz: fala pelo grupo", {"voz", "fala", "pelo", "grupo"}},
      {"Mãe-d'água dos rios", {"Mãe-d'água", "dos", "rios"}},
      {"Mãe-d’água", {"Mãe-d'água"}},  // the typographic apostrophe is read as the plain one
      {"Pisar em ...s: agir", {"Pisar", "em", "s", "agir"}},
      {"'Citação' - fim-", {"Citação", "fim"}},
      {"Rio-Niterói, 1974", {"Rio-Niterói"}},
      {"", {}},
  };
  for (const auto& c : casos) {
    std::vector<std::string> esperadas;
    for (const auto& p : c.palavras) esperadas.push_back(cp(p));
    EXPECT_EQ(palavrasDoTexto(cp(c.texto)), esperadas) << c.texto;
  }
}

TEST(OrtografiaDivisao, LacunaDaDicaRecebeAResposta) {
  struct Caso {
    const char* dica;
    const char* palavra;
    const char* lida;
  };
  const Caso casos[] = {
      {"Pisar em ...s: agir com cautela", "OVO", "Pisar em ovo: agir com cautela"},
      {"Estar nas ...s: distraído", "NUVEM", "Estar nas nuvem: distraído"},
      {"...-voz: fala pelo grupo", "PORTA", "porta-voz: fala pelo grupo"},
      {"Sirius brilha no ... Maior", "CÃO", "Sirius brilha no cão Maior"},
      {"Tem fases: cheia, nova...", "LUA", "Tem fases: cheia, nova..."},
      {"Tem fases: cheia, nova…", "LUA", "Tem fases: cheia, nova…"},
      {"… bolas!", "ORA", "ora bolas!"},  // the one-character ellipsis
  };
  for (const auto& c : casos) EXPECT_EQ(dicaComResposta(cp(c.dica), cp(c.palavra)), cp(c.lida)) << c.dica;
}

}  // namespace
