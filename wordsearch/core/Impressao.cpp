#include "wordsearch/core/Impressao.h"

#include <cstdio>

#include "common/Win1252.h"
#include "wordsearch/core/Textos.h"

namespace cacapalavras {

namespace {

common::PrintFont fonte(const char* nome, double pontos, bool negrito) {
  common::PrintFont f;
  f.name = nome;
  f.points = pontos;
  f.bold = negrito;
  return f;
}

std::string letra(std::uint8_t codigo) { return common::cp1252ToUtf8(std::string(1, static_cast<char>(codigo))); }

const char* titulo(int dificuldade) {
  if (dificuldade == 1) return textos::kTituloImpressoFacil;
  if (dificuldade == 2) return textos::kTituloImpressoMedio;
  return textos::kTituloImpressoDificil;
}

}  // namespace

std::string linhaSolucao(const Estado& e) {
  std::string s;
  for (int i = 1; i <= kPalavras; ++i) {
    const Entrada& p = e.TabelaPalavras[i];
    if (i > 1) s += ", ";
    s += static_cast<char>(p.LinhaInicio + 96);
    s += std::to_string(p.ColunaInicio);
  }
  return s;
}

bool imprimirCP(common::IPrinter& pr, const Estado& e) {
  if (!pr.begin()) return false;
  const int colunas = colunasVisiveis(e), linhas = linhasVisiveis(e);

  pr.setFont(fonte("Courier New", 12, true));
  pr.text(160, 20, titulo(e.Dificuldade));
  pr.setFont(fonte("Courier New", 12, false));
  for (int k = 1; k <= colunas; ++k)
    for (int r = 1; r <= linhas; ++r) pr.text(16 * k + 16, 16 * r + 76, letra(e.celula(k, r)));

  for (int i = 1; i <= kPalavras; ++i) {
    pr.setFont(fonte("Courier New", 12, true));
    char numero[8];
    std::snprintf(numero, sizeof numero, "%02d.", i);
    pr.text(400, 12 * i + 80, numero);
    pr.setFont(fonte("Courier New", 12, false));
  }
  pr.setFont(fonte("Arial", 10, false));
  for (int i = 1; i <= kPalavras; ++i) pr.text(425, 12 * i + 81, common::cp1252ToUtf8(e.TabelaPalavras[i].Texto));

  pr.setFont(fonte("Arial", 20, true));
  pr.text(400, 64, textos::kCabecalhoPalavras);
  pr.setFont(fonte("Arial", 12, true));
  pr.text(16, 700, textos::kCabecalhoSolucao);

  pr.setFont(fonte("Arial", 8, true));
  // A number printed as the old Print did: a blank where a minus sign would stand.
  for (int k = 1; k <= colunas; ++k) pr.text(16 * k + 14, 74, " " + std::to_string(k));
  for (int r = 1; r <= linhas; ++r) pr.text(16, 16 * r + 76, std::string(1, static_cast<char>(r + 96)));
  pr.text(16, 716, linhaSolucao(e));
  return pr.end();
}

}  // namespace cacapalavras
