# The cues for the page: every WAV file of the folder IN, losslessly compressed with FLAC into the
# folder OUT (the same samples, decoded by the browser; the WAV file's other chunks, the cue points
# among them, kept in the FLAC file as it allows). Run as a script:
#   cmake -DFLAC=<flac> -DIN=<folder> -DOUT=<folder> -P EncodeCues.cmake
file(MAKE_DIRECTORY ${OUT})
# WAV files an earlier build left there are no part of the site.
file(GLOB _old ${OUT}/*.wav)
if(_old)
  file(REMOVE ${_old})
endif()
file(GLOB _wavs ${IN}/*.wav)
if(NOT _wavs)
  message(FATAL_ERROR "No cues in ${IN}")
endif()
foreach(_wav IN LISTS _wavs)
  get_filename_component(_name ${_wav} NAME_WE)
  set(_flac ${OUT}/${_name}.flac)
  if(NOT EXISTS ${_flac} OR ${_wav} IS_NEWER_THAN ${_flac})
    execute_process(
      COMMAND ${FLAC} --silent --force --best --exhaustive-model-search --qlp-coeff-precision-search
              --keep-foreign-metadata --no-padding -o ${_flac} ${_wav}
      RESULT_VARIABLE _result ERROR_VARIABLE _error)
    if(NOT _result EQUAL 0)
      message(FATAL_ERROR "flac could not compress ${_wav}: ${_error}")
    endif()
  endif()
endforeach()
