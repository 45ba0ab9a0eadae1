#pragma once
// The typing box of the in-place text editor takes only what a text object can store: at
// most 250 characters (a line break counts as two) of the project file's character set.
class QObject;
class QValidator;

QValidator* NewTypingBoxValidator(QObject* parent);
