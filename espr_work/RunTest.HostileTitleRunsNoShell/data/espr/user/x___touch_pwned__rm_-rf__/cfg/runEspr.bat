cls
..\..\..\bps.exe -mode text -file x___touch_pwned__rm_-rf__.cfg -p def silent