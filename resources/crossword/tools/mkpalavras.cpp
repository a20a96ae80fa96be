// Builds Palavras.Dat from palavras.txt: one entry a line, "WORD|easy|medium|hard",
// UTF-8, blank lines and lines starting with '#' ignored. The records are written in the
// order the word database editor leaves them (ascending, case-insensitive).
#include <algorithm>
#include <iostream>
#include <set>

#include "common/Files.h"
#include "common/Win1252.h"
#include "crossword/core/BancoPalavras.h"

using namespace rovavevu;

namespace {

// Splits at every '|' and trims each field: "a|b|" gives "a", "b" and an empty field, and a line
// without '|' gives one field.
std::vector<std::string> campos(const std::string& linha) {
  std::vector<std::string> out;
  std::size_t inicio = 0;
  for (;;) {
    const auto p = linha.find('|', inicio);
    out.push_back(common::trimSpaces(linha.substr(inicio, p - inicio)));
    if (p == std::string::npos) break;
    inicio = p + 1;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "uso: mkpalavras palavras.txt Palavras.Dat\n";
    return 2;
  }
  const auto texto = common::readFile(argv[1]);
  if (!texto) {
    std::cerr << argv[1] << ": não foi possível ler\n";
    return 1;
  }
  std::vector<RegistroPalavra> registros;
  std::set<std::string> vistas;
  int erros = 0;
  const auto linhas = common::splitLines(*texto);
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const std::string& linha = linhas[i];
    // Only a '#' in the very first column marks a comment; an indented '#' is parsed as an entry.
    if (common::trimSpaces(linha).empty() || linha[0] == '#') continue;
    // Reports file:line, with lines counted from 1, and counts the error; checking goes on so that
    // one run lists every problem.
    auto erro = [&](const std::string& motivo) {
      std::cerr << argv[1] << ":" << i + 1 << ": " << motivo << "\n";
      ++erros;
    };
    if (!common::isValidUtf8(linha)) {
      erro("não está em UTF-8");
      continue;
    }
    const auto c = campos(linha);
    if (c.size() != 4) {
      erro("esperados 4 campos separados por '|'");
      continue;
    }
    std::array<std::string, 4> b;
    // Converted before the length checks, so the limits of 16 and kCampo count bytes in the stored
    // encoding.
    for (int k = 0; k < 4; ++k) b[k] = common::utf8ToCp1252(c[k]);
    if (!common::isWord(b[0]) || b[0].size() > 16) {
      erro("palavra inválida: " + c[0]);
      continue;
    }
    // A repeated word is reported but its record is still added; the error count alone stops the
    // write.
    if (!vistas.insert(b[0]).second) erro("palavra repetida: " + c[0]);
    for (int k = 1; k < 4; ++k) {
      if (b[k].empty() || b[k].size() > kCampo) erro("dica vazia ou com mais de 32 caracteres: " + c[k]);
      // The clue is uppercased and its accents folded before the search, so a clue holding the
      // answer in any case or accent form is rejected.
      if (common::foldAccents(common::upperCp1252(b[k])).find(common::foldAccents(b[0])) != std::string::npos)
        erro("a dica contém a resposta: " + c[k]);
    }
    if (b[1] == b[2] || b[1] == b[3] || b[2] == b[3]) erro("dicas iguais na mesma palavra: " + c[0]);
    registros.push_back(novoRegistro(b[0], b[1], b[2], b[3]));
  }
  // Any error stops before writing, so an existing Palavras.Dat is left as it was.
  if (erros) return 1;
  if (registros.size() < kPalavras) {
    std::cerr << argv[1] << ": são necessárias pelo menos 26 palavras\n";
    return 1;
  }
  // Sorted into the editor's order before encoding, whatever the order of the lines.
  std::sort(registros.begin(), registros.end(), registroAntes);
  if (!common::writeFileAtomic(argv[2], codificarBanco(registros))) {
    std::cerr << argv[2] << ": não foi possível gravar\n";
    return 1;
  }
  return 0;
}
