// Builds a *.CP word list from a UTF-8 text source: one word per line, blank lines and
// lines starting with '#' ignored, surrounding spaces trimmed. Words are upper-cased,
// converted to Windows-1252 and sorted as the editor sorts them; an invalid or repeated
// word fails the build with the file and line.
#include <cstdio>
#include <map>
#include <string>

#include "common/Files.h"
#include "common/Win1252.h"
#include "wordsearch/core/ListaCP.h"

namespace {

std::string semEspacos(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "uso: %s LISTA.txt SAIDA.CP\n", argv[0]);
    return 2;
  }
  const std::string fonte = argv[1];
  const auto texto = common::readFile(common::pathFromUtf8(fonte));
  if (!texto) {
    std::fprintf(stderr, "%s: não foi possível ler o arquivo\n", fonte.c_str());
    return 1;
  }
  cacapalavras::Palavras palavras;
  std::map<std::string, int> vistas;
  int erros = 0;
  int numero = 0;
  for (const auto& bruta : common::splitLines(*texto)) {
    ++numero;
    const std::string linha = semEspacos(bruta);
    if (linha.empty() || linha[0] == '#') continue;
    auto falha = [&](const std::string& motivo) {
      std::fprintf(stderr, "%s:%d: palavra inválida \"%s\": %s\n", fonte.c_str(), numero, linha.c_str(),
                   motivo.c_str());
      ++erros;
    };
    if (!common::isValidUtf8(linha)) {
      falha("o arquivo deve estar em UTF-8");
      continue;
    }
    const std::string palavra = common::upperCp1252(common::utf8ToCp1252(linha));
    if (const auto motivo = cacapalavras::motivoPalavraInvalida(palavra)) {
      falha(*motivo);
      continue;
    }
    if (const auto it = vistas.find(palavra); it != vistas.end()) {
      falha("repetida (já está na linha " + std::to_string(it->second) + ")");
      continue;
    }
    vistas.emplace(palavra, numero);
    palavras.push_back(palavra);
  }
  if (erros > 0) return 1;
  if (palavras.empty()) {
    std::fprintf(stderr, "%s: a lista não tem nenhuma palavra\n", fonte.c_str());
    return 1;
  }
  if (palavras.size() > 16001) {
    std::fprintf(stderr, "%s: mais de 16001 palavras; o editor não abriria a lista\n", fonte.c_str());
    return 1;
  }
  cacapalavras::ordenar(palavras);
  // The build writes a fresh file: no old tail is kept.
  if (!common::writeFileAtomic(common::pathFromUtf8(argv[2]), cacapalavras::codificarListaCP(palavras))) {
    std::fprintf(stderr, "%s: não foi possível gravar\n", argv[2]);
    return 1;
  }
  return 0;
}
