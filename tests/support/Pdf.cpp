/*
 * Runs poppler's command-line tools through the shell and parses their text output: executar
 * captures a command's stdout and exit status, aspas quotes file paths for it, and each reader
 * turns one tool's report into a count, text or word boxes.
 */
#include "support/Pdf.h"

#include <cstdio>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace testing_support {

Saida executar(const std::string& comando) {
  Saida s;
  FILE* f = popen(comando.c_str(), "r");
  if (!f) return s;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.texto.append(buf, n);
  const int st = pclose(f);
  // A command ended by a signal reports -1, the same as a popen failure.
  s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

std::string aspas(const std::string& s) {
  std::string r = "'";
  // Each single quote closes the quoting, adds an escaped quote and reopens it: it's becomes
  // 'it'\''s'.
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

int paginasPdf(const std::string& arquivo) {
  const Saida s = executar("pdfinfo " + aspas(arquivo) + " 2>/dev/null");
  std::smatch m;
  // A failed command or a report without a Pages line gives -1.
  if (s.status != 0 || !std::regex_search(s.texto, m, std::regex("Pages:\\s+(\\d+)"))) return -1;
  return std::stoi(m[1]);
}

int fontesNaoEmbutidas(const std::string& arquivo) {
  const Saida s = executar("pdffonts " + aspas(arquivo) + " 2>/dev/null");
  std::istringstream linhas(s.texto);
  std::string linha;
  int fontes = 0, soltas = 0;
  for (int n = 0; std::getline(linhas, linha); ++n) {
    if (n < 2) continue;  // the heading and its underline
    std::vector<std::string> campos;
    std::istringstream c(linha);
    for (std::string x; c >> x;) campos.push_back(x);
    // Lines too short to hold the trailing columns are not font rows and are skipped.
    if (campos.size() < 6) continue;
    ++fontes;
    // Counted from the end, since a font's type may hold a blank: emb sub uni object gen.
    soltas += campos[campos.size() - 5] != "yes";
  }
  // A failed run or a report with no font rows gives -1, so zero means fonts were found and all
  // embedded.
  return s.status != 0 || fontes == 0 ? -1 : soltas;
}

std::string textoPdf(const std::string& arquivo, int pagina) {
  // Page 0 passes no range, so pdftotext reads every page.
  const std::string faixa = pagina > 0 ? " -f " + std::to_string(pagina) + " -l " + std::to_string(pagina) : "";
  return executar("pdftotext -raw -enc UTF-8" + faixa + " " + aspas(arquivo) + " - 2>/dev/null").texto;
}

std::string semEspacosDuplos(const std::string& texto) {
  std::string r;
  for (char c : texto) {
    const bool branco = c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f';
    if (branco) {
      // Leading white space is dropped and each run becomes one blank: "a \n\t b" gives "a b".
      if (!r.empty() && r.back() != ' ') r += ' ';
    } else {
      r += c;
    }
  }
  return r;
}

std::vector<PalavraPdf> palavrasPdf(const std::string& arquivo, int pagina) {
  const std::string p = std::to_string(pagina);
  const Saida s = executar("pdftotext -bbox -enc UTF-8 -f " + p + " -l " + p + " " + aspas(arquivo) + " - 2>/dev/null");
  // Static, so the pattern is compiled once for all calls.
  static const std::regex palavra(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
  std::vector<PalavraPdf> r;
  for (auto it = std::sregex_iterator(s.texto.begin(), s.texto.end(), palavra); it != std::sregex_iterator(); ++it) {
    std::string t = (*it)[5];
    // The few entities pdftotext writes.
    for (const auto& [de, para] : {std::pair<std::string, std::string>{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"},
                                   {"&quot;", "\""}, {"&apos;", "'"}}) {
      // The search resumes after the text just inserted, so a replacement is not scanned again for
      // the same entity.
      for (std::size_t i = t.find(de); i != std::string::npos; i = t.find(de, i + para.size()))
        t.replace(i, de.size(), para);
    }
    // Groups 1 to 4 are xMin, yMin, xMax, yMax, stored as the box's two corners.
    r.push_back({t, std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  }
  return r;
}

}  // namespace testing_support
