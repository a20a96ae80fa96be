// A saved word search (*.cp2, *.cp1), read and then drawn in the three styles with its word
// list.
#include "../Comum.h"
#include "wordsearch/core/Salvo.h"
#include "wordsearch/draw/Desenho.h"

using namespace cacapalavras;

QZ_ALVO {
  Estado e;
  if (decodificarCP2(fuzz::bytes(dados, tamanho), e, 1000.0f) != AberturaCP2::Aberto) return 0;
  fuzz::garantirAplicacaoGui();
  static QImage* superficie = new QImage(novaSuperficie());
  static QImage* painel = new QImage();
  for (int estilo = 1; estilo <= 3; ++estilo) {
    e.Tela.Estilo = static_cast<decltype(e.Tela.Estilo)>(estilo);
    exibirCP(*superficie, e);
  }
  ExibirPalavras(*painel, e);
  return 0;
}
