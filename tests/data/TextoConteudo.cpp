/*
 * Splits Windows-1252 clue and list text into dictionary words, finds fill-in gaps in clues, reads
 * pipe-separated allow-lists and tells whether a word is banned. The banned words sit in two
 * static sets built on first use, already folded by dobrar. Each lookup folds its argument the
 * same way, so matching ignores case and accents. The function letra decides both which bytes make
 * up a word and whether dots before a gap follow a letter.
 */
#include "data/TextoConteudo.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "common/Files.h"
#include "common/Win1252.h"

namespace conteudo {

namespace {

bool digito(unsigned char c) { return c >= '0' && c <= '9'; }
// Byte 0x92 is the typographic right apostrophe of Windows-1252, accepted as a joiner just like
// the plain one.
bool doMeio(unsigned char c) { return c == '-' || c == '\'' || c == 0x92; }  // hífen, apóstrofos

// Entries are written in UTF-8, converted to Windows-1252 and then folded, so they compare equal
// to dobrar() of the Windows-1252 text under test.
std::set<std::string> dobradas(std::initializer_list<const char*> utf8) {
  std::set<std::string> saida;
  for (const char* p : utf8) saida.insert(dobrar(common::utf8ToCp1252(p)));
  return saida;
}

// Only words whose every common sense is unfit for a child: words with an innocent
// everyday meaning (ressaca of the sea, baseado em, heroína of a story, the mongol
// empire, the fish piranha, the animal veado) would stop good clues and stay out.
const std::set<std::string>& nuncaAparecem() {
  // A function-local static is built once, on the first call, and C++11 makes that first build
  // thread-safe.
  static const std::set<std::string> palavras = dobradas({
      // insults and slurs, and the word of a clue that names one as such
      "xingamento", "mulher-macho", "idiota", "imbecil", "otário", "otária", "babaca", "cretino", "cretina",
      "retardado", "retardada", "mongoloide", "aleijado", "aleijada", "corno", "chifrudo", "vagabunda", "safado",
      "safada", "viado", "bicha", "sapatão", "crioulo", "denegrir", "judiar",
      // sexual and vulgar slang
      "puta", "putaria", "tesão", "tapa-sexo", "transar", "bunda", "sacanagem", "tarado", "tarada", "foder",
      "caralho", "porra", "merda",
      // police slang
      "meganha", "caguete", "alcaguete", "pivete", "trombadinha",
      // drugs and drunkenness
      "maconha", "maconheiro", "cocaína", "crack", "lança-perfume", "bêbado", "bêbada", "bebum", "porre",
      "pinguço", "cachaceiro", "embriagado", "embriagada", "bebedeira",
  });
  return palavras;
}

// Only proibidaNasListas consults this set, so these words may still appear in clues and answers.
const std::set<std::string>& foraDasListas() {
  static const std::set<std::string> palavras = dobradas({
      // alcoholic drinks
      "cachaça", "pinga", "cerveja", "chope", "chopp", "vinho", "uísque", "vodca", "rum", "gim", "conhaque",
      "tequila", "licor", "caipirinha", "aguardente", "saquê", "sidra", "champanhe", "espumante", "absinto",
      "quentão",
      // weapons
      "arma", "revólver", "pistola", "fuzil", "metralhadora", "espingarda", "carabina", "rifle", "bazuca",
      "granada", "baioneta", "punhal", "adaga", "espada", "munição", "míssil", "canhão",
  });
  return palavras;
}

}  // namespace

bool letra(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;  // À..ÿ less × and ÷
  // Between 0x80 and 0xBF only these seven codes count as letters; every other byte there, such as
  // 0x85 or 0x92, separates words.
  return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

std::vector<std::string> palavrasDoTexto(std::string_view texto) {
  std::vector<std::string> saida;
  std::size_t i = 0;
  while (i < texto.size()) {
    const auto c = static_cast<unsigned char>(texto[i]);
    // A word can only start on a letter or digit, so a leading hyphen or quote ("'Citação'",
    // "-voz") is skipped.
    if (!letra(c) && !digito(c)) {
      ++i;
      continue;
    }
    std::string palavra;
    bool temDigito = false;
    while (i < texto.size()) {
      const auto d = static_cast<unsigned char>(texto[i]);
      if (letra(d) || digito(d)) {
        temDigito = temDigito || digito(d);
        palavra += texto[i++];
      } else if (doMeio(d) && i + 1 < texto.size() &&
                 (letra(static_cast<unsigned char>(texto[i + 1])) ||
                  digito(static_cast<unsigned char>(texto[i + 1])))) {
        palavra += d == 0x92 ? '\'' : texto[i];
        ++i;
      } else {
        break;
      }
    }
    // One digit drops the whole joined run: "H2O" gives nothing, and "Rio-Niterói, 1974" gives
    // only "Rio-Niterói".
    if (!temDigito) saida.push_back(palavra);
  }
  return saida;
}

std::vector<std::string> partesDoHifen(const std::string& palavra) {
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  // "guarda-chuva" gives guarda and chuva, "a--b" gives a, an empty piece and b, and an empty word
  // gives one empty piece.
  for (std::size_t fim; (fim = palavra.find('-', inicio)) != std::string::npos; inicio = fim + 1)
    partes.push_back(palavra.substr(inicio, fim - inicio));
  partes.push_back(palavra.substr(inicio));
  return partes;
}

std::size_t lacunaEm(std::string_view dica, std::size_t i) {
  // The previous byte is checked first, so "nova..." yields 0 even though dots start at i.
  if (i > 0 && letra(static_cast<unsigned char>(dica[i - 1]))) return 0;
  // Requires i <= dica.size(), since string_view::substr throws when its start is past the end.
  if (dica.substr(i, 3) == "...") return 3;
  return i < dica.size() && static_cast<unsigned char>(dica[i]) == 0x85 ? 1 : 0;
}

std::vector<LinhaPermitida> lerPermitidas(std::string_view texto, std::size_t campos, const std::string& formato,
                                          std::string& problema) {
  std::vector<LinhaPermitida> saida;
  std::set<std::vector<std::string>> vistas;
  const auto linhas = common::splitLines(texto);
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const std::string linha = common::trimSpaces(linhas[i]);
    if (linha.empty() || linha[0] == '#') continue;
    // numero is the 1-based line of the whole text, so skipped comment and blank lines still
    // count.
    LinhaPermitida lida{i + 1, {}};
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = linha.find('|', inicio)) != std::string::npos; inicio = fim + 1)
      lida.campos.push_back(common::trimSpaces(linha.substr(inicio, fim - inicio)));
    lida.campos.push_back(common::trimSpaces(linha.substr(inicio)));
    const std::string onde = "linha " + std::to_string(i + 1) + ": ";
    // The reason field is left out here so that an empty reason gets its own message below.
    const bool vazio = std::any_of(lida.campos.begin(), lida.campos.end() - 1, [](const auto& c) { return c.empty(); });
    if (lida.campos.size() != campos || vazio) {
      problema = onde + "esperado " + formato;
    } else if (lida.campos.back().empty()) {
      problema = onde + "falta o motivo";
    } else if (!vistas.insert({lida.campos.begin(), lida.campos.end() - 1}).second) {
      problema = onde + "repetida";
    } else {
      saida.push_back(std::move(lida));
      continue;
    }
    // Reading stops at the first bad line. problema is written only on failure, so when every line
    // is good it keeps whatever the caller put there.
    break;
  }
  return saida;
}

std::string dobrar(std::string_view texto) { return common::foldAccents(common::upperCp1252(texto)); }

bool proibida(std::string_view palavra) { return nuncaAparecem().count(dobrar(palavra)) > 0; }

bool proibidaNasListas(std::string_view palavra) {
  return proibida(palavra) || foraDasListas().count(dobrar(palavra)) > 0;
}

}  // namespace conteudo
