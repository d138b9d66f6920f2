#pragma once

/// The shapes of the eases: each maps a progress to the progress that the inner action gets.
namespace actions::curves {

float PowerIn(float t, float rate);
float PowerOut(float t, float rate);
float PowerInOut(float t, float rate);

float ExponentialIn(float t);
float ExponentialOut(float t);
float ExponentialInOut(float t);

float SineIn(float t);
float SineOut(float t);
float SineInOut(float t);

float ElasticIn(float t, float period);
float ElasticOut(float t, float period);
float ElasticInOut(float t, float period);

float BounceIn(float t);
float BounceOut(float t);
float BounceInOut(float t);

float BackIn(float t);
float BackOut(float t);
float BackInOut(float t);

}  // namespace actions::curves
