#include "wordsearch/ui/FolhasTurma.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>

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
  form()->insertRow(1, QString::fromUtf8(textos::kListasFolhas), Listas);
  Expandir = new QCheckBox(QString::fromUtf8(textos::kExpandir), this);
  Expandir->setToolTip(QString::fromUtf8(textos::kTooltipExpandir));
  Expandir->setChecked(expandido);
  form()->insertRow(2, QString(), Expandir);
  auto atualizar = [this] { Criar->setEnabled(!listas().empty()); };
  connect(Listas, &QListWidget::itemChanged, this, atualizar);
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
