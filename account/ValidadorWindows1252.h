#pragma once

#include <QValidator>

// Lets into an edit only characters that the settings file (Windows-1252) can hold, so that a
// typed credential is never stored altered. Optionally shows and keeps everything in capitals.
class ValidadorWindows1252 : public QValidator {
    Q_OBJECT
public:
    enum class Caixa { ComoDigitada, Maiusculas };

    explicit ValidadorWindows1252(Caixa caixa, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    Caixa caixa_;
};
