/*
 * Checks a finished crossword state against its structural rules and returns the first one broken
 * as a short message, or an empty string when all hold. It also builds word records for tests.
 * violacao makes four passes in order: per-word checks that fill an expected-cell grid, a
 * comparison of the whole grid against it, a reading-order check on the word numbers, and a
 * connectivity check by union-find over shared letter cells.
 */
#include "Invariantes.h"

#include <set>

#include "common/Win1252.h"

namespace teste {

using namespace rovavevu;

std::string violacao(const Estado& e) {
  // What the words say each cell holds.
  std::array<std::array<int, kLinhasGrade + 1>, kColunasGrade + 1> esperado{};
  // Keys are the accented word plus its start cell, e.g. "CASA@2,3", so the same word at the same
  // start twice is rejected whatever its direction.
  std::set<std::string> palavras;
  for (int n = 1; n <= kPalavras; ++n) {
    const int c = e.Coluna[n], l = e.Linha[n], t = e.Tamanho[n];
    const bool h = common::isTrue(e.Horizontal[n]);
    const std::string nome = "palavra " + std::to_string(n) + " ";
    if (t == 0 || e.PalavraAcentuada[n].size() != static_cast<std::size_t>(t)) return nome + "sem tamanho";
    if (e.PalavraSemAcento[n] != common::foldAccents(e.PalavraAcentuada[n])) return nome + "sem acento errada";
    const int ultimoX = h ? c + t - 1 : c, ultimoY = h ? l : l + t - 1;
    // Column 1 and row 1 hold no letters, so the marker before the first letter still fits inside
    // the grid.
    if (c < 2 || l < 2 || ultimoX > kColunas || ultimoY > kLinhas) return nome + "fora da área de letras";
    const int antesX = h ? c - 1 : c, antesY = h ? l : l - 1;
    const int depoisX = h ? c + t : c, depoisY = h ? l : l + t;
    const int marcaA = e.Grade[antesX][antesY], marcaD = e.Grade[depoisX][depoisY];
    // Both markers must hold the same number in 1..kPalavras; that number is not required to equal
    // n.
    if (marcaA < 1 || marcaA > kPalavras || marcaA != marcaD) return nome + "sem marcadores";
    for (auto [x, y] : {std::pair{antesX, antesY}, std::pair{depoisX, depoisY}}) {
      // A word's markers are recorded before its own letters, so this catches a marker landing on
      // a letter of an earlier word; the reverse case is caught by the letter check below.
      if (esperado[x][y] > kPalavras) return nome + "marcador sobre letra";
      esperado[x][y] = marcaA;
    }
    for (int i = 1; i <= t; ++i) {
      const auto [x, y] = celulaDaLetra(e, n, i);
      const int letra = static_cast<unsigned char>(e.PalavraAcentuada[n][i - 1]);
      if (e.Grade[x][y] != letra) return nome + "letra diferente na grade";
      if (esperado[x][y] != 0 && esperado[x][y] != letra) return nome + "cruzamento ou marcador conflitante";
      esperado[x][y] = letra;
    }
    if (!palavras.insert(e.PalavraAcentuada[n] + "@" + std::to_string(c) + "," + std::to_string(l)).second)
      return nome + "repetida";
  }
  for (int x = 1; x <= kColunasGrade; ++x)
    for (int y = 1; y <= kLinhasGrade; ++y) {
      const int g = e.Grade[x][y];
      // Every filled cell must be claimed by some word, and every claimed cell must be filled; the
      // values themselves were already compared above.
      if ((g == 0) != (esperado[x][y] == 0)) return "célula sobrando em " + std::to_string(x) + "," + std::to_string(y);
      if (g > kPalavras && (x == 23 || y == 26)) return "letra na coluna 23 ou linha 26";
    }
  // Numbering follows the reading order of the leading markers.
  int anterior = -1;
  for (int n = 1; n <= kPalavras; ++n) {
    const bool h = common::isTrue(e.Horizontal[n]);
    const int x = h ? e.Coluna[n] - 1 : e.Coluna[n];
    const int y = h ? e.Linha[n] : e.Linha[n] - 1;
    // Each row weighs 100, e.g. a marker at (5,3) gives 305 and one at (2,4) gives 402. Equal keys
    // also fail, so no two words may share a leading marker cell.
    const int ordem = y * 100 + x;
    if (ordem <= anterior) return "numeração fora da ordem de leitura na palavra " + std::to_string(n);
    anterior = ordem;
  }
  // Every word is linked to the others through crossings.
  std::vector<int> grupo(kPalavras + 1);
  for (int n = 1; n <= kPalavras; ++n) grupo[n] = n;
  // Follows parent links up to the group's representative, with no path compression.
  auto raiz = [&](int n) {
    while (grupo[n] != n) n = grupo[n];
    return n;
  };
  std::array<std::array<int, kLinhasGrade + 1>, kColunasGrade + 1> dono{};
  for (int n = 1; n <= kPalavras; ++n)
    for (int i = 1; i <= e.Tamanho[n]; ++i) {
      const auto [x, y] = celulaDaLetra(e, n, i);
      // The first word to cover a cell owns it; any later word on that cell joins the owner's
      // group.
      if (dono[x][y]) grupo[raiz(n)] = raiz(dono[x][y]);
      else dono[x][y] = n;
    }
  for (int n = 2; n <= kPalavras; ++n)
    if (raiz(n) != raiz(1)) return "palavra " + std::to_string(n) + " não cruza com as outras";
  return "";
}

std::vector<RegistroPalavra> conjunto(const std::vector<std::string>& palavras) {
  std::vector<RegistroPalavra> out;
  // Each clue carries its difficulty tag and the word, and the first two are padded with spaces;
  // the generation test expects the shown clue without that padding.
  for (const auto& p : palavras) out.push_back(novoRegistro(p, "  d1 " + p, "d2 " + p + " ", "d3 " + p));
  return out;
}

}  // namespace teste
