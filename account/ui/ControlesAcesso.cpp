/*
 * Makes the shared account controls with one look and one set of entry rules. Each is created as a
 * child of pai, which owns it, and is returned for the caller to adjust further.
 */
#include "account/ui/ControlesAcesso.h"

#include "account/ListaUF.h"
#include "platform/Fonts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace controlesAcesso {

namespace {

void fundoBranco(QWidget* controle) {
    QPalette paleta = controle->palette();
    // Base is the colour role Qt puts behind entry text; the other roles keep their values.
    paleta.setColor(QPalette::Base, Qt::white);
    controle->setPalette(paleta);
}

} // namespace

QFont fonteRotulo() {
    return pixelFont("Verdana", 11);
}

void pintarTexto(QLabel* rotulo, const QColor& cor) {
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
}

QLabel* criarRotulo(QWidget* pai, const char* nome, const QString& texto, const QPoint& lugar) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setFont(fonteRotulo());
    pintarTexto(rotulo, darkTextColour());
    rotulo->move(lugar);
    // Comes after font and text, because both decide the size.
    rotulo->adjustSize();
    return rotulo;
}

QLineEdit* criarEdicao(QWidget* pai, const Edicao& edicao) {
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(edicao.nome);
    edit->setGeometry(edicao.lugar);
    edit->setMaxLength(edicao.maximo);
    edit->setToolTip(edicao.dica);
    // setValidator takes no ownership, so the edit is made the parent and deletes the validator.
    edit->setValidator(new ValidadorWindows1252(edicao.caixa, edit));
    fundoBranco(edit);
    if (edicao.senha) {
        edit->setEchoMode(QLineEdit::Password);
        // Character 42 is "*", shown instead of the style's own mask.
        edit->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");
    }
    return edit;
}

QComboBox* criarListaUF(QWidget* pai, const char* nome, const QRect& lugar, const QString& dica) {
    auto* lista = new QComboBox(pai);
    lista->setObjectName(nome);
    lista->setGeometry(lugar);
    lista->setToolTip(dica);
    lista->addItems(listaUF());
    // Comes after addItems: the first entry added to an empty list becomes current, so "AC" would
    // otherwise start chosen.
    lista->setCurrentIndex(-1);
    fundoBranco(lista);
    return lista;
}

} // namespace controlesAcesso
