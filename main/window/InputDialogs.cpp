/*
 * Asks the user for one line of text in a modal dialog, or hands the request to an installed
 * service that answers instead. InputBox and InputQuery both go through Ask, which yields nullopt
 * for Cancel. InputBox turns that into the default text, while InputQuery reports false and leaves
 * the caller's string alone. The service sits in a function-local static, so installing an empty
 * function brings the real dialog back.
 */
#include "main/window/InputDialogs.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/DialogWindows.h"

namespace {

// Wide enough for the label and layer names the program asks for.
constexpr int kEditWidth = 260;

InputDialogService& Service() {
  // Built on first use, so a service may be installed before any dialog is ever asked for.
  static InputDialogService service;
  return service;
}

std::optional<std::string> Ask(const InputRequest& request) {
  if (Service()) return Service()(request);
  QDialog dialog(DialogOwner());
  dialog.setObjectName("InputDialog");
  dialog.setWindowTitle(QString::fromStdString(request.Caption));
  auto* prompt = new QLabel(QString::fromStdString(request.Prompt), &dialog);
  auto* edit = new QLineEdit(QString::fromStdString(request.Default), &dialog);
  edit->setObjectName("Value");
  edit->setMinimumWidth(kEditWidth);
  // The default text starts selected, so typing replaces it.
  edit->selectAll();
  prompt->setBuddy(edit);
  auto* ok = new QPushButton("OK", &dialog);
  ok->setObjectName("OK");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", &dialog);
  cancel->setObjectName("Cancel");
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(prompt);
  layout->addWidget(edit);
  layout->addLayout(buttons);
  // Sized by its contents, not by the user; its caption is read whole.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addStrut(CaptionFitWidth(dialog.windowTitle()));
  // Closing the window rejects it too, so that counts as Cancel. The edit is read here, before the
  // dialog that owns it goes out of scope.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return edit->text().toStdString();
}

}  // namespace

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) {
  // With a service installed, its nullopt also falls back to the default text.
  return Ask({caption, prompt, defaultText}).value_or(defaultText);
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  const std::optional<std::string> entered = Ask({caption, prompt, value});
  if (!entered) return false;
  value = *entered;
  return true;
}

void SetInputDialogService(InputDialogService service) { Service() = std::move(service); }
