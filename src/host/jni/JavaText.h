/// Texts to and from Java, by way of UTF-16: JNI's own "UTF" is a dialect that garbles emoji.
#pragma once

#include <string>

#include <jni.h>

namespace dunmarrow::jni {

/// A new local reference. A text that is not UTF-8 arrives empty.
jstring toJava(JNIEnv* env, const std::string& text);
/// Null gives an empty text.
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace dunmarrow::jni
