Sub Main
Dim Grapher As Object
Set Surf = CreateObject("Surfer.App")
Pach$ = ""
DataFile$ = Pach$+"basin.dat"
OutGrid1$ = Pach$+"basin.grd"
OutGrid2$ = Pach$+"basin_p.dat"
BlankFile$ = Pach$+"basin.bln"
xCol=0
yCol=1
zCol=2
xMin=602925.45
xMax=621486.22
yMin=6203233.29
yMax=6226377.68
xSize=187.482525252525
ySize=189.708114754096
nCol=100
nRow=123
GridMethod=2
OutFtm1=2
OutFtm2=3
Surf.GridData(DataFile$, xCol, yCol, zCol, xMin, xMax, yMin, yMax, xSize, ySize, nRow, nCol, GridMethod, OutGrid1$, OutFtm1)
Surf.GridBlank(OutGrid1$, BlankFile$, OutGrid2$, OutFtm2)
End Sub
