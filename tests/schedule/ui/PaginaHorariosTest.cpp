/*
 * Drives the schedule page through its own widgets, looked up by object name, and checks what
 * follows: enabled controls, listed times, the count label, focus, message boxes and emitted
 * signals. The fixture owns the page and connects its refusal signal to the presenter, so a
 * refused time raises a box that the modal helper records. The time controls start disabled, so a
 * test picks the custom interval before it lists, types and clicks. A derived fixture begins with
 * a settings file that matches the page and checks what leaving the page asks and writes.
 */
#include "schedule/ui/PaginaHorarios.h"
#include "app/Apresentador.h"
#include "app/SaidaPagina.h"
#include "app/ui/CaixasDoPrograma.h"
#include "platform/widgets/FlatImageButton.h"
#include "settings/ArquivoConfiguracoes.h"
#include "support/ArquivoConfiguracao.h"
#include "support/Controles.h"
#include "support/PastasDeTeste.h"
#include "support/ui/DefinidoPeloEscritorio.h"
#include "support/ui/ModalAnswerer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The box titles are compared in full with what the modal helper recorded. A recorded box reads as
// title, "|" and body text, so the test of the full texts appends to these.
const QString tituloFormato = "Você informou um formato inválido de hora!";
const QString tituloRepetido = "O horário informado já existe na lista!";
const QString tituloIntervalo = "O intervalo de horário informado é inválido!";
const QString tituloLimite = "Não é possível adicionar outros horários à lista!";

class PaginaHorariosTest : public ArquivoConfiguracao {
protected:
    void SetUp() override {
        ArquivoConfiguracao::SetUp();
        // As the client does: its presenter tells why a time was refused.
        QObject::connect(&pagina, &PaginaHorarios::inclusaoRecusada,
                         [this](regrasHorarios::Inclusao motivo) {
                             // The connection has no receiver object, so Qt runs the lambda inside
                             // the emission. By the time click() returns, the refusal has been
                             // shown and recorded, and a test can check it on its next line.
                             Apresentador(caixas).mostrarRecusa(motivo);
                         });
        // The page has to be visible before its window can become active and its fields can hold
        // the focus.
        pagina.show();
    }

    // The user chooses an interval from the list.
    void escolherIntervalo(int indice) {
        // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so the
        // signal is raised by hand. The index goes first, so that a slot reading the box already
        // finds the new choice.
        cbxIntervalo()->setCurrentIndex(indice);
        Q_EMIT cbxIntervalo()->activated(indice);
    }
    // Index 5 is "Personalizado", the one choice that enables the time controls.
    void habilitar() { escolherIntervalo(5); }

    QComboBox* cbxIntervalo() { return controle<QComboBox>(&pagina, "cbxIntervalo"); }
    QLineEdit* edtHorario() { return controle<QLineEdit>(&pagina, "edtHorario"); }
    QListWidget* lbxHorarios() { return controle<QListWidget>(&pagina, "lbxHorarios"); }
    FlatImageButton* btnAdicionar() { return controle<FlatImageButton>(&pagina, "btnAdicionar"); }
    FlatImageButton* btnLimpar() { return controle<FlatImageButton>(&pagina, "btnLimpar"); }
    FlatImageButton* btnRemover() { return controle<FlatImageButton>(&pagina, "btnRemover"); }
    QLabel* lblContagem() { return controle<QLabel>(&pagina, "lblContagem"); }
    // Left with the settings loaded from the file as it is now.
    void sairDaPagina() {
        // The file is read afresh on each call, so the page is compared with what is on disk at
        // that moment. A test that expects the question must queue its answer before calling this.
        ArquivoConfiguracoes arquivo(settingsFilePath(), pastaDaChave());
        arquivo.carregar();
        oferecerGravacao(pagina.valores(), arquivo, Apresentador(caixas));
    }

    // Types the value into the time field position by position; a blank is skipped over.
    void digitar(const QString& valor) {
        // Clearing and going back to position 0 makes each call independent of what the field held
        // and of where the cursor stood.
        edtHorario()->clear();
        edtHorario()->setCursorPosition(0);
        for (const QChar c : valor) {
            // The field supplies the colon itself: "09:30" and "0930" send the same four keys.
            if (c == ':')
                continue;
            // Moving right leaves the position unfilled, so " 8:30" is sent as Right, 8, 3, 0 and
            // the hour keeps its leading blank.
            if (c == ' ')
                QTest::keyClick(edtHorario(), Qt::Key_Right);
            else
                QTest::keyClicks(edtHorario(), QString(c));
        }
    }

    // As the settings load lists them.
    void listar(const QStringList& horarios) {
        // Replaces the whole list but keeps the interval now chosen. Loading does not go through
        // the rules for adding, so a test can list an entry such as "xx", and it does not raise
        // horariosAlterados.
        pagina.carregar({pagina.valores().intervalo, horarios});
    }
    QStringList listados() const { return pagina.valores().horarios; }

    // Members are destroyed in reverse order, so the page goes last. The lambda connected in SetUp
    // lasts as long as the page and uses caixas, so nothing may make the page refuse a time during
    // teardown.
    PaginaHorarios pagina;
    CaixasDoPrograma caixas;
    // Keeps the boxes of the whole test in the order they came, so a check inside a loop must look
    // at the newest ones only.
    ModalAnswerer respostas;
};

// With no interval chosen the index is -1, and the interval box is the one control the user can
// start from.
TEST_F(PaginaHorariosTest, StartsWithTheScheduleControlsDisabled) {
    EXPECT_EQ(pagina.size(), QSize(725, 233));
    // The order matters as much as the texts, because the page's value is the index taken as a
    // configuracoes::Intervalo.
    const QStringList itens = {"30 Minutos", "01 Hora",  "02 Horas",
                               "03 Horas",   "04 Horas", "Personalizado"};
    ASSERT_EQ(cbxIntervalo()->count(), itens.size());
    for (int i = 0; i < itens.size(); ++i)
        EXPECT_EQ(cbxIntervalo()->itemText(i), itens[i]);
    EXPECT_EQ(cbxIntervalo()->currentIndex(), -1);
    EXPECT_TRUE(cbxIntervalo()->isEnabled());
    for (QWidget* controle : std::initializer_list<QWidget*>{
             edtHorario(), lbxHorarios(), btnAdicionar(), btnLimpar(), btnRemover()})
        EXPECT_FALSE(controle->isEnabled()) << controle->objectName().toStdString();
    EXPECT_EQ(lbxHorarios()->count(), 0);
    EXPECT_EQ(lbxHorarios()->selectionMode(), QAbstractItemView::SingleSelection);
    // Times stay in the order in which they were added: 00:05 added after 23:55 is listed second.
    EXPECT_FALSE(lbxHorarios()->isSortingEnabled());
    // An empty field reads as two blanks, the colon and two blanks, not as an empty string.
    EXPECT_EQ(pagina.valorHorario(), "  :  ");
    EXPECT_EQ(lblContagem()->text(), "0");
    // Looked up as a plain QWidget, so the name is fixed here but not the class.
    EXPECT_NE(pagina.findChild<QWidget*>("imgFrameHorarios"), nullptr);
}

TEST_F(PaginaHorariosTest, ShowsItsTextsAndHints) {
    const std::pair<const char*, const char*> textos[] = {
        {"lblCabecalho", "Indique os horários ou intervalos em que deseja receber notificações."},
        {"lblNotificar", "Você receberá notificações no horário que determinar,\na partir do "
                         "momento em que clicar no botão Salvar"},
        {"lblNotificarCada", "Notificar a cada"},
        {"Label2", "Digite um horário"},
        {"lblHorarios", "Você pode inserir no máximo 12 horários. já existe(m)"},
        {"Label1", "horário(s) cadastrado(s)"},
    };
    for (const auto& [nome, texto] : textos) {
        const auto* rotulo = pagina.findChild<QLabel*>(nome);
        // Stops the test before a missing label is dereferenced, and names the one that is
        // missing.
        ASSERT_NE(rotulo, nullptr) << nome;
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(texto)) << nome;
    }
    EXPECT_TRUE(pagina.findChild<QLabel*>("lblCabecalho")->font().italic());
    const std::pair<QWidget*, const char*> dicas[] = {
        {cbxIntervalo(), "Intervalo em que você deseja receber avisos"},
        {edtHorario(), "Digite o horário em que deseja receber avisos"},
        {lbxHorarios(), "Lista dos horários que você cadastrou"},
        {btnAdicionar(), "Adicionar o horário à lista"},
        {btnLimpar(), "Apagar todos os horários da lista"},
        {btnRemover(), "Excluir o horário selecionado"},
    };
    for (const auto& [controle, dica] : dicas)
        EXPECT_EQ(controle->toolTip(), QString::fromUtf8(dica));
}

TEST_F(PaginaHorariosTest, TheClockTimeControlsAreUsableOnlyForCustomTimes) {
    const QList<QWidget*> controles{edtHorario(), lbxHorarios(), btnLimpar(), btnAdicionar(),
                                    btnRemover()};
    QSignalSpy mudancas(&pagina, &PaginaHorarios::intervaloAlterado);
    // The sequence enters and leaves the custom choice more than once and includes -1, so both
    // enabling and disabling are seen, also after the controls have been enabled before.
    const int indices[] = {5, 0, 5, 4, -1, 3};
    for (int indice : indices) {
        escolherIntervalo(indice);
        // Index -1 stands for no interval and must come back as an empty optional, not as a cast
        // of -1.
        EXPECT_EQ(pagina.valores().intervalo,
                  indice < 0 ? std::nullopt : std::optional(configuracoes::Intervalo(indice)));
        for (QWidget* controle : controles)
            EXPECT_EQ(controle->isEnabled(), indice == 5)
                << indice << " " << controle->objectName().toStdString();
    }
    // Six choices give six signals, the one of -1 included.
    EXPECT_EQ(mudancas.count(), int(std::size(indices)));
}

TEST_F(PaginaHorariosTest, AddingAndRemovingByButtonTellTheListChangedButEnterDoesNot) {
    habilitar();
    QSignalSpy alteracoes(&pagina, &PaginaHorarios::horariosAlterados);
    digitar("09:30");
    btnAdicionar()->click();
    // 09:35 is only five minutes after 09:30, so this click is refused, and yet it raises the
    // signal.
    digitar("09:35");
    btnAdicionar()->click();
    EXPECT_EQ(alteracoes.count(), 2) << "a refusal told to the user counts as well";
    // Removal works on the selected row, so one has to be selected first. The list is empty
    // afterwards, which is why 10:30 is later the only entry.
    lbxHorarios()->setCurrentRow(0);
    btnRemover()->click();
    EXPECT_EQ(alteracoes.count(), 3);
    digitar("10:30");
    QTest::keyClick(edtHorario(), Qt::Key_Return);
    EXPECT_EQ(listados(), QStringList{"10:30"});
    EXPECT_EQ(alteracoes.count(), 3);

    // "xx" cannot be read as a time, so the click on 11:00 gives up before the signal and the
    // count stays at 3.
    listar({"xx"});
    digitar("11:00");
    btnAdicionar()->click();
    EXPECT_EQ(alteracoes.count(), 3) << "an unreadable entry abandons the action";
}

TEST_F(PaginaHorariosTest, TheFieldValueKeepsBlanksInUnfilledPositions) {
    habilitar();
    digitar("0830");
    EXPECT_EQ(pagina.valorHorario(), "08:30");
    // Backspace from position 1 erases the 0 before it and leaves a blank there. The other digits
    // do not move up: "08:30" becomes " 8:30", not "83:0 ".
    edtHorario()->setCursorPosition(1);
    QTest::keyClick(edtHorario(), Qt::Key_Backspace);
    EXPECT_EQ(pagina.valorHorario(), " 8:30");
    digitar("1");
    EXPECT_EQ(pagina.valorHorario(), "1 :  ");
    // Letters are not accepted at a digit position, so the field stays as empty as digitar left
    // it.
    digitar("ab");
    EXPECT_EQ(pagina.valorHorario(), "  :  ");
}

TEST_F(PaginaHorariosTest, AddsByTheRules) {
    // Twelve full hours, "00:00" to "11:00", padded to two digits. They fill the list up to its
    // limit.
    QStringList doze;
    for (int hora = 0; hora < 12; ++hora)
        doze << QString("%1:00").arg(hora, 2, 10, QChar('0'));
    // One click on the add button: the list before it, the value typed, the title expected, and
    // the list and field after it.
    struct Caso {
        const char* nome;
        QStringList antes;
        QString valor;
        QString titulo; // empty: no message
        QStringList depois;
        // Tells whether the click cleared the field. It is cleared after an accepted time and
        // after a refusal of the value itself, but "18:00" stays when the list is full and "09:00"
        // stays when an entry is unreadable.
        QString campoDepois;
    };
    // The interval rule needs 15 minutes or more: 08:10 is ten minutes from 08:00 and refused,
    // 08:15 is exactly fifteen and accepted. Distance is taken within one day, so 23:55 and 00:05
    // are 1435 - 5 = 1430 minutes apart and both may stay. A blank first digit counts as zero, so
    // "09: 5" is listed as "09:05", while a missing second digit is a format error.
    const Caso casos[] = {
        {"empty field", {}, "  :  ", "", {}, "  :  "},
        {"hour 25", {}, "25:00", tituloFormato, {}, "  :  "},
        {"minute 60", {}, "12:60", tituloFormato, {}, "  :  "},
        {"half typed", {}, "08:  ", tituloFormato, {}, "  :  "},
        {"duplicate before spacing", {"08:00"}, "08:00", tituloRepetido, {"08:00"}, "  :  "},
        {"too close", {"08:00"}, "08:10", tituloIntervalo, {"08:00"}, "  :  "},
        {"fifteen apart", {"08:00"}, "08:15", "", {"08:00", "08:15"}, "  :  "},
        {"across midnight", {"23:55"}, "00:05", "", {"23:55", "00:05"}, "  :  "},
        {"blank hour digit", {}, " 8:30", "", {"08:30"}, "  :  "},
        {"blank minute digit", {"08:00"}, "09: 5", "", {"08:00", "09:05"}, "  :  "},
        {"thirteenth", doze, "18:00", tituloLimite, doze, "18:00"},
        {"unreadable entry", {"xx"}, "09:00", "", {"xx"}, "09:00"},
    };
    habilitar();
    for (const Caso& caso : casos) {
        listar(caso.antes);
        digitar(caso.valor);
        // Makes sure the keys produced the intended value, so that a typing problem is not taken
        // for a failure of the rules.
        ASSERT_EQ(pagina.valorHorario(), caso.valor) << caso.nome;
        // Boxes of earlier cases are still recorded, so only the titles after this position belong
        // to this case.
        const qsizetype vistas = respostas.seen().size();
        btnAdicionar()->click();
        const QStringList titulos = respostas.titles().mid(vistas);
        EXPECT_EQ(titulos, caso.titulo.isEmpty() ? QStringList() : QStringList{caso.titulo})
            << caso.nome;
        EXPECT_EQ(listados(), caso.depois) << caso.nome;
        EXPECT_EQ(pagina.valorHorario(), caso.campoDepois) << caso.nome;
        // The label is compared only where a time was added, because the other cases leave the
        // list as it was loaded.
        if (caso.depois.size() > caso.antes.size()) {
            EXPECT_EQ(lblContagem()->text(), QString::number(caso.depois.size())) << caso.nome;
        }
    }
}

TEST_F(PaginaHorariosTest, TheRefusalsCarryTheirTexts) {
    habilitar();
    // Each of the three values is refused, so 08:00 stays the only entry and they do not influence
    // one another.
    listar({"08:00"});
    const std::pair<QString, QString> esperados[] = {
        {"25:00", tituloFormato + "|Por favor, verifique se digitou corretamente o horário que "
                                  "deseja adicionar à lista."},
        {"08:00", tituloRepetido + "|Você terá de digitar um horário diferente."},
        {"08:05", tituloIntervalo + "|Você terá de digitar um horário com um intervalo de no "
                                    "mínimo 15 minutos."},
    };
    for (const auto& [valor, caixa] : esperados) {
        digitar(valor);
        btnAdicionar()->click();
        EXPECT_EQ(respostas.seen().last(), caixa);
    }
    // With twelve entries the limit is reached. 20:00 is well formed, not listed and nine hours
    // from 11:00, so the limit alone can refuse it.
    listar({"00:00", "01:00", "02:00", "03:00", "04:00", "05:00", "06:00", "07:00", "08:00",
            "09:00", "10:00", "11:00"});
    digitar("20:00");
    btnAdicionar()->click();
    EXPECT_EQ(respostas.seen().last(),
              tituloLimite + "|Você pode cadastrar no máximo 12 itens. Se quiser adicionar um "
                             "horário diferente, terá de excluir algum outro.");
}

TEST_F(PaginaHorariosTest, AnAcceptedTimeUpdatesTheCountAndKeepsTheFocusInTheField) {
    habilitar();
    pagina.activateWindow();
    // hasFocus() is true only inside the active window, and activation may arrive later than the
    // request, so the test waits for it before relying on focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pagina));
    listar({"06:00"});
    digitar("07:00");
    btnAdicionar()->click();
    EXPECT_EQ(lblContagem()->text(), "2");
    EXPECT_TRUE(edtHorario()->hasFocus());
}

// Qt reports the main key as Key_Return and the keypad key as Key_Enter, so each has to be tried.
TEST_F(PaginaHorariosTest, EnterInTheFieldAdds) {
    habilitar();
    digitar("09:30");
    QTest::keyClick(edtHorario(), Qt::Key_Return);
    digitar("10:30");
    QTest::keyClick(edtHorario(), Qt::Key_Enter);
    EXPECT_EQ(listados(), (QStringList{"09:30", "10:30"}));
}

TEST_F(PaginaHorariosTest, RemovesTheSelectedEntryOnly) {
    habilitar();
    listar({"06:00", "07:00", "08:00"});
    // Nothing is selected after loading, so this click must leave the list and the count alone.
    btnRemover()->click();
    EXPECT_EQ(listados().size(), 3);
    EXPECT_EQ(lblContagem()->text(), "3");

    lbxHorarios()->setCurrentRow(1);
    btnRemover()->click();
    EXPECT_EQ(listados(), (QStringList{"06:00", "08:00"}));
    EXPECT_EQ(lblContagem()->text(), "2");
}

TEST_F(PaginaHorariosTest, TheDeleteKeyInTheListRemovesNothing) {
    habilitar();
    listar({"06:00", "07:00"});
    lbxHorarios()->setCurrentRow(0);
    // The list has both a selected row and the focus, so the key would have an entry to act on if
    // the list handled it.
    lbxHorarios()->setFocus();
    QTest::keyClick(lbxHorarios(), Qt::Key_Delete);
    EXPECT_EQ(listados().size(), 2);
}

TEST_F(PaginaHorariosTest, ClearEmptiesListCountAndField) {
    habilitar();
    pagina.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pagina));
    listar({"06:00", "07:00"});
    // Leaves a typed value in the field, so that the check for an empty field below has something
    // to prove.
    digitar("12:00");
    btnLimpar()->click();
    EXPECT_EQ(lbxHorarios()->count(), 0);
    EXPECT_EQ(lblContagem()->text(), "0");
    EXPECT_EQ(pagina.valorHorario(), "  :  ");
    EXPECT_TRUE(edtHorario()->hasFocus());
    // Clearing asks for no confirmation.
    EXPECT_TRUE(respostas.seen().isEmpty());
}

TEST_F(PaginaHorariosTest, OnlyTheUsersIntervalChoiceRaisesTheChange) {
    QSignalSpy mudancas(&pagina, &PaginaHorarios::intervaloAlterado);
    // Both calls really change the selection, from none to index 5 and then to "01 Hora", and
    // still raise nothing, since they come from the program and not from the user.
    cbxIntervalo()->setCurrentIndex(5);
    cbxIntervalo()->setCurrentText("01 Hora");
    EXPECT_EQ(mudancas.count(), 0);
    cbxIntervalo()->setFocus();
    // The arrow key counts as a choice by the user: it moves from "01 Hora" to "02 Horas" and
    // raises the signal once.
    QTest::keyClick(cbxIntervalo(), Qt::Key_Down);
    EXPECT_EQ(cbxIntervalo()->currentText(), "02 Horas");
    EXPECT_EQ(mudancas.count(), 1);
}

// Needs a window with a field outside the page, so it does without the fixture. The signal comes
// when focus enters the page from outside, not when it moves between the page's own controls.
TEST(PaginaHorariosFoco, EnteringThePageFromElsewhereRaisesTheChange) {
    QWidget janela;
    auto* fora = new QLineEdit(&janela);
    auto* pagina = new PaginaHorarios(&janela);
    auto* disposicao = new QVBoxLayout(&janela);
    disposicao->addWidget(fora);
    disposicao->addWidget(pagina);
    auto* edtHorario = controle<QLineEdit>(pagina, "edtHorario");
    auto* cbxIntervalo = controle<QComboBox>(pagina, "cbxIntervalo");
    // The page starts with this field disabled, and a disabled widget cannot take the focus.
    edtHorario->setEnabled(true);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    fora->setFocus();

    // The spy starts once focus is already outside, so the count covers only the moves below:
    // entering gives 1, moving inside keeps 1, leaving and entering again gives 2.
    QSignalSpy mudancas(pagina, &PaginaHorarios::intervaloAlterado);
    edtHorario->setFocus();
    EXPECT_EQ(mudancas.count(), 1);
    cbxIntervalo->setFocus();
    EXPECT_EQ(mudancas.count(), 1);
    fora->setFocus();
    cbxIntervalo->setFocus();
    EXPECT_EQ(mudancas.count(), 2);
}

// Starts with the file and the page holding the same interval and times, so whatever a test
// changes afterwards is the only difference when the page is left.
class PaginaHorariosSaida : public PaginaHorariosTest {
protected:
    void SetUp() override {
        PaginaHorariosTest::SetUp();
        guardar("[Horario]\r\nIntervalo=Personalizado\r\nHorario0=08:00\r\nHorario1=09:00\r\n");
        // Selects the interval without the user's signal, so the time controls are still disabled.
        // A test that clicks on them must call habilitar() first.
        cbxIntervalo()->setCurrentText("Personalizado");
        listar({"08:00", "09:00"});
    }
};

TEST_F(PaginaHorariosSaida, AnUnchangedPageAsksNothing) {
    sairDaPagina();
    EXPECT_TRUE(respostas.seen().isEmpty());
}

// Without 08:00 the remaining time moves up to Horario0, and the old Horario1 must not survive in
// the file.
TEST_F(PaginaHorariosSaida, SimRewritesTheTimesAndDropsRemovedKeys) {
    habilitar();
    lbxHorarios()->setCurrentRow(0);
    btnRemover()->click();
    // Queued beforehand, because the question is asked and answered inside sairDaPagina().
    respostas.answer({"btnSim"});
    sairDaPagina();
    EXPECT_EQ(respostas.titles(), QStringList{"Deseja salvar suas configurações?"});
    EXPECT_EQ(conteudo(), "[Horario]\r\nIntervalo=Personalizado\r\nHorario0=09:00\r\n");
}

TEST_F(PaginaHorariosSaida, AChangedIntervalCountsAsAChange) {
    // No user signal is raised here, yet the question comes, since the page's current values are
    // what is compared. The clock times stay in the file although the new interval does not use
    // them.
    cbxIntervalo()->setCurrentText("03 Horas");
    respostas.answer({"btnSim"});
    sairDaPagina();
    EXPECT_EQ(respostas.seen().size(), 1);
    EXPECT_EQ(conteudo(),
              "[Horario]\r\nIntervalo=03 Horas\r\nHorario0=08:00\r\nHorario1=09:00\r\n");
}

TEST_F(PaginaHorariosSaida, NaoKeepsTheFileAndTheList) {
    listar({"08:00", "09:00", "10:00"});
    const std::string antes = conteudo();
    respostas.answer({"btnNao"});
    sairDaPagina();
    EXPECT_EQ(respostas.seen().size(), 1);
    EXPECT_EQ(conteudo(), antes);
    // Refusing to save does not reload the page either: the unsaved 10:00 is still listed.
    EXPECT_EQ(listados(), (QStringList{"08:00", "09:00", "10:00"}));
}

// Locked clock times stay disabled even with "Personalizado" chosen; a locked interval shows the
// office's choice, disabled.
TEST_F(PaginaHorariosTest, LockedSettingsShowTheOfficesValueDisabled) {
    const struct {
        const char* nome;
        configuracoes::Bloqueios bloqueios;
        bool intervaloHabilitado, listaHabilitada;
    } casos[] = {
        {"the list", {.horarios = true}, true, false},
        {"the interval", {.intervalo = true}, false, true},
    };
    for (const auto& caso : casos) {
        PaginaHorarios bloqueada;
        // The lock is set before the values are loaded, so loading "Personalizado" must not enable
        // what is locked.
        bloqueada.bloquear(caso.bloqueios);
        bloqueada.carregar({configuracoes::Intervalo::Personalizado, {"08:00", "18:00"}});
        auto* intervalo = controle<QComboBox>(&bloqueada, "cbxIntervalo");
        // Repeats the user's choice of "Personalizado", which enables the time controls on an
        // unlocked page. A lock has to hold against that as well.
        Q_EMIT intervalo->activated(intervalo->currentIndex());

        EXPECT_EQ(intervalo->isEnabled(), caso.intervaloHabilitado) << caso.nome;
        EXPECT_EQ(definidoPeloEscritorio(intervalo), !caso.intervaloHabilitado) << caso.nome;
        for (const char* nome :
             {"edtHorario", "lbxHorarios", "btnAdicionar", "btnRemover", "btnLimpar"}) {
            QWidget* daLista = controle(&bloqueada, nome);
            EXPECT_EQ(daLista->isEnabled(), caso.listaHabilitada) << caso.nome << ": " << nome;
            EXPECT_EQ(definidoPeloEscritorio(daLista), !caso.listaHabilitada)
                << caso.nome << ": " << nome;
        }
        // Locking affects only the controls: the loaded values are still listed and returned
        // unchanged.
        EXPECT_EQ(
            bloqueada.valores(),
            (configuracoes::Horarios{configuracoes::Intervalo::Personalizado, {"08:00", "18:00"}}))
            << caso.nome;
    }
}

} // namespace
