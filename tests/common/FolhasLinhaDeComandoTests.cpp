// `rovavevu --pdf ...` and `tramalex --pdf ...` run as a user runs them, with no display at
// all: the sheets from the player's own files, the seed, the exit status and the errors on
// standard error.
#include <gtest/gtest.h>

#include <fstream>

#include "common/Files.h"
#include "support/Fakes.h"
#include "support/Pdf.h"

using namespace testing_support;

namespace {

// A user with a home of their own and no display of any kind.
struct Usuario {
  TempDir dir;
  std::string dados(const char* programa) const { return dir.path() + "/dados/" + programa; }
  Saida rodar(const std::string& exe, const std::string& argumentos) const {
    return executar("cd " + aspas(dir.path()) + " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME=" +
                    aspas(dir.path()) + " XDG_DATA_HOME=" + aspas(dir.path() + "/dados") + " XDG_CONFIG_HOME=" +
                    aspas(dir.path() + "/config") + " " + aspas(exe) + " " + argumentos + " 2>erro.txt");
  }
  std::string erro() const { return common::readFile(dir.file("erro.txt")).value_or(""); }
};

// A list file of the word search: count − 1, length-prefixed words, the signature.
std::string listaCP(const std::vector<std::string>& palavras) {
  std::string s;
  auto u16 = [&](std::size_t v) { s += char(v & 0xFF), s += char(v >> 8); };
  u16(palavras.size() - 1);
  for (const auto& p : palavras) u16(p.size()), s += p;
  return s + " Quiro Zembalotte - Caça-Palavras 2.0 - Arquivo de Palavras";
}

// A word database of 128-byte records: the word and its three clues, padded with blanks.
std::string banco(const std::vector<std::string>& palavras) {
  std::string s;
  auto campo = [&](const std::string& t) { s += t + std::string(32 - t.size(), ' '); };
  for (const auto& p : palavras) campo(p), campo("facil " + p), campo("medio " + p), campo("dificil " + p);
  return s;
}

// Plain words that interlock well, each with a mark of its own so that a test can tell them
// from the shipped ones: "XQCASA".
std::vector<std::string> palavras(int n, const char* marca) {
  const char* base[] = {"CASA", "BOLA", "GATO", "PEIXE", "AMOR", "SOL", "LUA", "AGUA", "CORACAO", "LIMAO",
                        "ESCOLA", "JANELA", "CADEIRA", "ARVORE", "FLORESTA", "PASSARO", "CAFE", "PAO", "MESA",
                        "TERRA", "RIO", "MAR", "AREIA", "PEDRA", "NUVEM", "CHUVA", "VENTO", "FOGO", "LIVRO",
                        "PAPEL", "CANETA", "RELOGIO", "SAPATO", "CAMISA", "ESTRELA", "PLANETA", "TOMATE",
                        "BANANA", "LARANJA", "MORANGO"};
  std::vector<std::string> r;
  for (int i = 0; i < n; ++i) r.push_back(std::string(marca) + base[i % 40]);
  return r;
}

}  // namespace

TEST(FolhasLinhaDeComando, TramalexFromThePlayersListsWithNoDisplay) {
  Usuario u;
  std::filesystem::create_directories(u.dados("tramalex"));
  std::ofstream(u.dados("tramalex") + "/Minha.CP", std::ios::binary) << listaCP(palavras(35, "XQ"));
  const std::string args = "--pdf turma.pdf --quantidade 3 --lista Minha --tamanho expandido --nivel dificil --semente 8 --gabarito";
  const Saida s = u.rodar(QZ_TRAMALEX, args);
  ASSERT_EQ(s.status, 0) << u.erro();
  EXPECT_EQ(u.erro(), "");
  const std::string pdf = u.dir.file("turma.pdf");
  ASSERT_EQ(paginasPdf(pdf), 6);
  const std::string texto = textoPdf(pdf);
  EXPECT_NE(texto.find("QZ - Caça-Palavras 2.0 (Difícil)"), std::string::npos);
  EXPECT_NE(texto.find("Gabarito da folha 3"), std::string::npos);
  // Only the list asked for: every word listed on a sheet is one of its words.
  const std::string folha = textoPdf(pdf, 2);
  std::size_t minhas = 0;
  for (std::size_t i = folha.find("XQ"); i != std::string::npos; i = folha.find("XQ", i + 1)) ++minhas;
  EXPECT_EQ(minhas, 30u);
  // The same seed, the same sheets.
  ASSERT_EQ(u.rodar(QZ_TRAMALEX, "--pdf=outra.pdf --quantidade=3 --lista=Minha --tamanho=expandido --nivel=dificil "
                                 "--semente=8 --gabarito").status, 0);
  EXPECT_EQ(textoPdf(u.dir.file("outra.pdf")), texto);

  // With no list named, every list: the shipped ones come along for a new user. Qt's own
  // options are no reason to look for a display.
  ASSERT_EQ(u.rodar(QZ_TRAMALEX, "-platform xcb --pdf todas.pdf --semente 1").status, 0) << u.erro();
  EXPECT_EQ(paginasPdf(u.dir.file("todas.pdf")), 1);
}

TEST(FolhasLinhaDeComando, RovavevuFromThePlayersDatabaseWithNoDisplay) {
  Usuario u;
  std::filesystem::create_directories(u.dados("rovavevu"));
  std::ofstream(u.dados("rovavevu") + "/Palavras.Dat", std::ios::binary) << banco(palavras(40, "QW"));
  const Saida s = u.rodar(QZ_ROVAVEVU, "--pdf turma.pdf --quantidade 2 --nivel facil --semente 3 --gabarito");
  ASSERT_EQ(s.status, 0) << u.erro();
  const std::string pdf = u.dir.file("turma.pdf");
  ASSERT_EQ(paginasPdf(pdf), 4);
  const std::string folha = textoPdf(pdf, 1);
  EXPECT_NE(folha.find("facil QW"), std::string::npos);
  EXPECT_EQ(folha.find("medio QW"), std::string::npos);
  EXPECT_NE(textoPdf(pdf, 3).find("Gabarito da folha 1"), std::string::npos);
  EXPECT_NE(executar("pdfinfo " + aspas(pdf)).texto.find("(semente 3)"), std::string::npos);
}

TEST(FolhasLinhaDeComando, BadUsageIsStatusTwoAndFailuresStatusOne) {
  Usuario u;
  // The reading of every option is the unit tests'; here what reaches the terminal.
  const struct {
    const char* exe;
    std::string args;
    int status;
    const char* erro;
  } casos[] = {
      {QZ_TRAMALEX, "--quantidade 3", 2,
       "tramalex: as folhas pedem a opção '--pdf ARQUIVO'\nExperimente \"tramalex --help\" para mais informações.\n"},
      {QZ_TRAMALEX, "--pdf x.pdf --quantidade 101", 2, "quantidade inválida '101' (de 1 a 100)"},
      {QZ_ROVAVEVU, "--pdf x.pdf --lista Animais", 2, "rovavevu: opção não reconhecida '--lista'\n"},
      {QZ_TRAMALEX, "--pdf x.pdf --lista Nenhuma", 1, "tramalex: A lista de palavras 'Nenhuma' não existe.\n"},
      {QZ_TRAMALEX, "--pdf falta/x.pdf --semente 2", 1, "Não foi possível gravar o arquivo.\n\nA pasta não existe.\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(u.rodar(c.exe, c.args).status, c.status);
    EXPECT_NE(u.erro().find(c.erro), std::string::npos) << u.erro();
    EXPECT_FALSE(std::filesystem::exists(u.dir.file("x.pdf")));
  }
  // A database the player emptied: the game's own reason, and status 1.
  std::filesystem::create_directories(u.dados("rovavevu"));
  std::ofstream(u.dados("rovavevu") + "/Palavras.Dat", std::ios::binary) << banco(palavras(5, "QW"));
  EXPECT_EQ(u.rodar(QZ_ROVAVEVU, "--pdf x.pdf").status, 1);
  EXPECT_EQ(u.erro(), "rovavevu: É impossível continuar !\n\nO arquivo de palavras deve conter no mínimo 26 palavras.\n");
}
