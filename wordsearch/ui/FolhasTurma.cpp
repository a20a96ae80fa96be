/*
 * Extends the shared worksheets dialog with a checkable list of word lists, all ticked at start,
 * buttons to tick or untick them all, and the size box. These are inserted as rows 1 and 2 of its
 * form. listas() returns the ticked names in display order. Criar is enabled only while at least
 * one list is ticked, and this is rechecked on every itemChanged. expandido() reads the size box.
 */
#include "wordsearch/ui/FolhasTurma.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <utility>

#include "wordsearch/core/Textos.h"

namespace cacapalavras {

FolhasTurma::FolhasTurma(QWidget* parent, const std::vector<std::string>& nomes, bool expandido, int nivel)
    : WorksheetsDialog(parent, textos::kNivel, nivel) {
  Listas = new QListWidget(this);
  for (const auto& nome : nomes) {
    auto* item = new QListWidgetItem(QString::fromStdString(nome), Listas);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Checked);
  }
  Listas->setMinimumHeight(160);
  // With dozens of lists, one list alone is two clicks away.
  auto* coluna = new QVBoxLayout;
  coluna->addWidget(Listas);
  auto* botoes = new QHBoxLayout;
  for (const auto& [texto, estado] : {std::pair{textos::kMarcarTodas, Qt::Checked}, std::pair{textos::kDesmarcarTodas, Qt::Unchecked}}) {
    auto* b = new QPushButton(QString::fromUtf8(texto), this);
    // estado is copied into the capture because structured bindings cannot be captured before
    // C++20.
    connect(b, &QPushButton::clicked, this, [this, estado = estado] {
      for (int i = 0; i < Listas->count(); ++i) Listas->item(i)->setCheckState(estado);
    });
    botoes->addWidget(b);
  }
  botoes->addStretch();
  coluna->addLayout(botoes);
  auto* rotulo = new QLabel(QString::fromUtf8(textos::kListasFolhas), this);
  rotulo->setBuddy(Listas);
  form()->insertRow(1, rotulo, coluna);
  Expandir = new QCheckBox(QString::fromUtf8(textos::kExpandir), this);
  Expandir->setToolTip(QString::fromUtf8(textos::kTooltipExpandir));
  Expandir->setChecked(expandido);
  form()->insertRow(2, QString(), Expandir);
  // An empty name vector leaves nothing to tick, so Criar stays disabled.
  auto atualizar = [this] { Criar->setEnabled(!listas().empty()); };
  connect(Listas, &QListWidget::itemChanged, this, atualizar);
  // Called once so the initial state matches the ticks set above.
  atualizar();
}

std::vector<std::string> FolhasTurma::listas() const {
  std::vector<std::string> r;
  for (int i = 0; i < Listas->count(); ++i)
    if (Listas->item(i)->checkState() == Qt::Checked) r.push_back(Listas->item(i)->text().toStdString());
  return r;
}

bool FolhasTurma::expandido() const { return Expandir->isChecked(); }

}  // namespace cacapalavras
