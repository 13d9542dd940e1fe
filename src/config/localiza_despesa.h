#pragma once

#include "config/janela_pesquisa.h"
#include "config/localiza_classificacao.h"

class QLineEdit;

namespace prestador {

// "Localizar...": the search of a code of the expenditure classification. The
// caller sets the tag (the table), the edit mask of the code box and the
// statement the list opens with; typing in the code box ("Codigo") or the
// name box ("Descrição") searches at every key, Enter moves to the grid.
class TFrmLocalizadespesa : public JanelaPesquisa {
    Q_OBJECT
public:
    explicit TFrmLocalizadespesa(Database& db, QWidget* parent = nullptr);

    void setTag(int tag) { m_logica.setTag(tag); }
    void setMascara(const QString& mascara);
    void setInstrucaoInicial(const QString& sql, const Params& params = {}) { m_logica.setInstrucaoInicial(sql, params); }

    LocalizaClassificacao& logica() { return m_logica; }
    QLineEdit* codigo() const { return m_codigo; }
    QLineEdit* nome() const { return m_nome; }

    void primeiro();
    void anterior();
    void proximo();
    void ultimo();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void irPara(int linha);

    LocalizaClassificacao m_logica;
    QLineEdit* m_codigo;
    QLineEdit* m_nome;
};

}  // namespace prestador
